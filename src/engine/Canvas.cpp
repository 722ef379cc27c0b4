/*
 * Keeps a root canvas sized and placed to match the main camera's view, and converts points
 * between screen, world and canvas units. refresh() takes the size and scale from the current
 * screen and camera and writes them to the rect transform; the conversions read that transform, so
 * they follow its last placement, not a camera moved since.
 */
#include "engine/Canvas.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"

namespace gb {

Vec2 Canvas::size() const {
    Vec2 screen = Engine::current().screenSize();
    // A screen without width counts as 9:16, which gives a height of 1080 * 16 / 9 = 1920 units.
    float aspect = screen.x > 0 ? screen.y / screen.x : 16.0f / 9.0f;
    return {kReferenceWidth, kReferenceWidth * aspect};
}

float Canvas::worldPerUnit() const {
    Camera* camera = Engine::current().mainCamera();
    float halfHeight = camera ? camera->orthographicSize() : 5.0f;
    return 2 * halfHeight / size().y;
}

void Canvas::onEnable() { Engine::current().canvases().add(*this); }

void Canvas::onDisable() { Engine::current().canvases().remove(*this); }

bool Canvas::isRoot() const {
    GameObject* parent = gameObject().parent();
    return !parent || !parent->isUi();
}

void Canvas::refresh() {
    if (!isRoot()) return;
    RectTransform* rt = rectTransform();
    if (!rt) {
        Log::error("Canvas on '" + gameObject().name() + "' needs an interface object");
        return;
    }
    rt->setAnchors({0.5f, 0.5f});
    rt->setPivot({0.5f, 0.5f});
    rt->setSizeDelta(size());
    rt->setLocalScale(worldPerUnit());
    rt->setLocalRotation(0);
    Camera* camera = Engine::current().mainCamera();
    // Without a camera the canvas sits at the world origin, in keeping with the half-height of 5
    // that worldPerUnit() then assumes.
    rt->setPosition(camera ? camera->transform().position() : Vec2{});
}

Vec2 Canvas::canvasToWorld(Vec2 canvasPoint) const {
    return transform().transformPoint(canvasPoint);
}

Vec2 Canvas::worldToCanvas(Vec2 world) const {
    return transform().inverseTransformPoint(world);
}

Vec2 Canvas::screenToCanvas(Vec2 screen) const {
    Vec2 screenSize = Engine::current().screenSize();
    Camera* camera = Engine::current().mainCamera();
    Vec2 world = camera ? camera->screenToWorld(screen, screenSize) : Vec2{};
    return worldToCanvas(world);
}

}  // namespace gb

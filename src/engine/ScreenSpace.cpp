/*
 * Converts between screen pixels and world units, handing the work to the main camera when there
 * is one and otherwise using a fixed view centred on the origin.
 */
#include "engine/ScreenSpace.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/RectTransform.h"

namespace gb {
namespace {
constexpr float kDefaultHalfHeight = 5;

// A screen 600 pixels high with half-height 5 gives 10/600, or 1/60 unit per pixel. A height of
// zero gives 1, which keeps the division in worldToScreen defined.
float worldPerPixel(Vec2 screenSize, float halfHeight) {
    return screenSize.y > 0 ? 2 * halfHeight / screenSize.y : 1;
}
}  // namespace

Vec2 ScreenSpace::screenToWorld(Vec2 screen) {
    Engine& engine = Engine::current();
    if (Camera* camera = engine.mainCamera()) return camera->screenToWorld(screen, engine.screenSize());
    Vec2 size = engine.screenSize();
    float k = worldPerPixel(size, kDefaultHalfHeight);
    // The sign of y flips because screen y runs down: at 800 by 600, pixel (400, 0) becomes (0,
    // 5).
    return {(screen.x - size.x / 2) * k, -(screen.y - size.y / 2) * k};
}

Vec2 ScreenSpace::worldToScreen(Vec2 world) {
    Engine& engine = Engine::current();
    if (Camera* camera = engine.mainCamera()) return camera->worldToScreen(world, engine.screenSize());
    Vec2 size = engine.screenSize();
    float k = worldPerPixel(size, kDefaultHalfHeight);
    return {size.x / 2 + world.x / k, size.y / 2 - world.y / k};
}

Rect ScreenSpace::worldBounds(const RectTransform& rect) {
    auto corners = rect.worldCorners();
    Vec2 lo = corners[0], hi = corners[0];
    for (Vec2 c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return Rect::fromMinMax(lo, hi);
}

}  // namespace gb

#include "engine/UiRaycaster.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/SceneManager.h"

namespace gb {
namespace {
struct Ordered {
    int order;
    Graphic* graphic;
};

// The same walk as the draw list: hierarchy order, skipping inactive and destroyed objects. Each graphic comes
// with its draw order, the sorting order of the nearest canvas on its object or above (order: that of the
// canvas above this object), found on the way down instead of by a walk up per graphic.
template <class Fn>
void forEachGraphic(const GameObject& object, int order, Fn& fn) {
    if (!object.activeSelf() || object.isDestroyed()) return;
    if (const Canvas* canvas = object.getComponent<Canvas>()) order = canvas->sortingOrder();
    for (auto& c : object.components())
        if (c->isActiveAndEnabled() && c->isAlive())
            if (auto* g = ComponentCast::to<Graphic>(*c)) fn(order, *g);
    for (auto& child : object.children()) forEachGraphic(*child, order, fn);
}

template <class Fn>
void forEachGraphic(Fn fn) {
    Engine::current().scenes().forEachRoot([&](GameObject& root) { forEachGraphic(root, 0, fn); });
}
}  // namespace

std::vector<Graphic*> UiRaycaster::graphicsInDrawOrder() {
    std::vector<Ordered> ordered;
    forEachGraphic([&](int order, Graphic& g) { ordered.push_back({order, &g}); });
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Ordered& a, const Ordered& b) { return a.order < b.order; });
    std::vector<Graphic*> graphics;
    graphics.reserve(ordered.size());
    for (const Ordered& o : ordered) graphics.push_back(o.graphic);
    return graphics;
}

// The topmost is the last in draw order: of the graphics hit, the one of the highest order, the latest in the
// walk among equals. One walk, no list: a graphic under the best hit so far is not tested.
Graphic* UiRaycaster::raycast(Vec2 world) {
    Ordered top{0, nullptr};
    forEachGraphic([&](int order, Graphic& g) {
        if ((!top.graphic || order >= top.order) && g.raycast(world)) top = {order, &g};
    });
    return top.graphic;
}

}  // namespace gb

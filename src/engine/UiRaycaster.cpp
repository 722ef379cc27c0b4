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
void collect(const GameObject& object, int order, std::vector<Ordered>& out) {
    if (!object.activeSelf() || object.isDestroyed()) return;
    if (const Canvas* canvas = object.getComponent<Canvas>()) order = canvas->sortingOrder();
    for (auto& c : object.components())
        if (c->isActiveAndEnabled() && c->isAlive())
            if (auto* g = ComponentCast::to<Graphic>(*c)) out.push_back({order, g});
    for (auto& child : object.children()) collect(*child, order, out);
}
}  // namespace

std::vector<Graphic*> UiRaycaster::graphicsInDrawOrder() {
    std::vector<Ordered> ordered;
    Engine::current().scenes().forEachRoot([&](GameObject& root) { collect(root, 0, ordered); });
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Ordered& a, const Ordered& b) { return a.order < b.order; });
    std::vector<Graphic*> graphics;
    graphics.reserve(ordered.size());
    for (const Ordered& o : ordered) graphics.push_back(o.graphic);
    return graphics;
}

Graphic* UiRaycaster::raycast(Vec2 world) {
    std::vector<Graphic*> graphics = graphicsInDrawOrder();
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it)
        if ((*it)->raycast(world)) return *it;
    return nullptr;
}

}  // namespace gb

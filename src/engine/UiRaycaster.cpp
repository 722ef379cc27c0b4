#include "engine/UiRaycaster.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/SceneManager.h"

namespace gb {
namespace {
// The same walk as the draw list: hierarchy order, skipping inactive and destroyed objects.
void collect(const GameObject& object, std::vector<Graphic*>& out) {
    if (!object.activeSelf() || object.isDestroyed()) return;
    for (auto& c : object.components())
        if (c->isActiveAndEnabled() && c->isAlive())
            if (auto* g = ComponentCast::to<Graphic>(*c)) out.push_back(g);
    for (auto& child : object.children()) collect(*child, out);
}
}  // namespace

std::vector<Graphic*> UiRaycaster::graphicsInDrawOrder() {
    std::vector<Graphic*> graphics;
    Engine::current().scenes().forEachRoot([&](GameObject& root) { collect(root, graphics); });
    std::stable_sort(graphics.begin(), graphics.end(),
                     [](const Graphic* a, const Graphic* b) { return a->drawOrder() < b->drawOrder(); });
    return graphics;
}

Graphic* UiRaycaster::raycast(Vec2 world) {
    std::vector<Graphic*> graphics = graphicsInDrawOrder();
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it)
        if ((*it)->raycast(world)) return *it;
    return nullptr;
}

}  // namespace gb

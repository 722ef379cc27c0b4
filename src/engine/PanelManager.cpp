/*
 * Tracks open panels by type and the layer objects that hold them. Opening a new type builds its
 * template under the layer, records the panel, then runs onInit and onShow; opening a held one
 * brings it to the front. Entries are handles, so a panel destroyed elsewhere reads as null and is
 * dropped at the next build or close.
 */
#include "engine/PanelManager.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Lifecycle.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"

namespace gb {
namespace {

// Indexed by layer minus kFirstLayer, so the order must follow PanelLayer.
constexpr const char* kLayerNames[] = {"AlwaysBottom", "Background", "UnderPage", "Common",  "OnPage",   "PopUp",
                                       "Guide",        "Const",      "Toast",     "Forward", "AlwaysTop"};

}  // namespace

PanelManager* PanelManager::current() {
    return Engine::current().scenes().findObjectOfType<PanelManager>();
}

void PanelManager::ensureLayers() {
    bool created = false;
    for (int i = 0; i < kLayerCount; ++i) {
        if (mLayers[i]) continue;
        GameObject& layer = gameObject().createChild(kLayerNames[i], GameObject::Kind::Ui);
        layer.rectTransform()->stretch();
        mLayers[i] = &layer;
        created = true;
    }
    // A rebuilt layer starts behind its siblings in the list; moving each to the end in turn
    // restores bottom to top.
    if (created)
        for (auto& layer : mLayers) layer->setAsLastSibling();
}

GameObject& PanelManager::layerObject(PanelLayer layer) {
    ensureLayers();
    // Common gives 0 + 3 = 3; a value of 20 would give 23 and is clamped to 10, the top layer.
    int index = std::clamp(static_cast<int>(layer) - kFirstLayer, 0, kLayerCount - 1);
    return *mLayers[index];
}

Panel* PanelManager::find(std::type_index type) const {
    for (auto& [t, panel] : mPanels)
        if (t == type && panel) return panel.get();
    return nullptr;
}

GameObject* PanelManager::instantiate(std::string_view templatePath, PanelLayer layer) {
    std::erase_if(mPanels, [](const auto& entry) { return !entry.second; });
    return Engine::current().resources().instantiate(templatePath, &layerObject(layer));
}

Panel* PanelManager::adopt(std::type_index type, GameObject& object, Panel* panel, PanelLayer layer,
                           const std::any& data) {
    if (!panel) {
        Log::error("PanelManager: the template of '" + object.name() + "' has no panel of the type opened");
        // The object was already built, so it must not be left behind without a panel.
        GameObject::destroy(&object);
        return nullptr;
    }
    // Recorded before the hooks, so get finds the panel from inside onInit.
    mPanels.emplace_back(type, panel);
    panel->mLayer = layer;
    Lifecycle::guard(*panel, "onInit", [&] { panel->onInit(data); });
    // onInit may close the panel; onShow is then skipped and null returned.
    if (panel->isAlive()) Lifecycle::guard(*panel, "onShow", [&] { panel->onShow(); });
    return panel->isAlive() ? panel : nullptr;
}

void PanelManager::show(Panel& panel, PanelLayer layer) {
    GameObject& object = panel.gameObject();
    if (panel.mLayer != layer) {
        object.setParent(&layerObject(layer), false);
        panel.mLayer = layer;
    }
    object.setAsLastSibling();
    object.setActive(true);
    Lifecycle::guard(panel, "onShow", [&] { panel.onShow(); });
}

void PanelManager::close(Panel& panel) {
    // Forgotten before onClose runs, so a hook that opens the same type gets a new panel.
    std::erase_if(mPanels, [&](const auto& entry) { return !entry.second || entry.second.get() == &panel; });
    closeDetached(panel);
}

void PanelManager::closeDetached(Panel& panel) {
    if (!panel.isAlive()) return;
    Lifecycle::guard(panel, "onClose", [&] { panel.onClose(); });
    GameObject::destroy(&panel.gameObject());
}

void PanelManager::closeAll() {
    // The list is taken out first, so panels opened by an onClose join a fresh list and stay open.
    auto open = std::move(mPanels);
    mPanels.clear();
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        if (Panel* panel = it->second.get()) closeDetached(*panel);
}

}  // namespace gb

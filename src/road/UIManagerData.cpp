/*
 * Keeps windows in a map by path, each behind a handle that tests false once its window is
 * destroyed, and orders the stacked ones in a vector whose back is the top. Opening builds a
 * window only when the path has no live one; closing and popping just deactivate, so the same
 * object is shown again later. Handles in the vector can outlive their windows, so the stack
 * operations prune them before using its back.
 */
#include "road/UIManagerData.h"

#include <algorithm>

#include "core/UserInfo.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "road/StackUIBase.h"

namespace gb {

GameObject* UIManagerData::OpenUI(const std::string& path) {
    // operator[] adds an empty entry for a new path, and the reference lets the new window be
    // stored straight into the map.
    Handle<GameObject>& entry = wins[path];
    if (!entry) {
        auto& hooks = DataInst<UserInfo>::Inst().hooks();
        GameObject* root = hooks.windowRoot ? hooks.windowRoot() : nullptr;
        entry = Engine::current().resources().instantiate("UI/" + path, root, false);
    }
    GameObject* window = entry.get();
    if (window) window->setActive(true);
    return window;
}

void UIManagerData::CloseUI(const std::string& path) {
    if (GameObject* window = wins[path].get()) window->setActive(false);
    activateTop();
}

GameObject* UIManagerData::ShowUIPushStack(const std::string& path, bool /*save*/) {
    GameObject* window = OpenUI(path);
    if (!window) return nullptr;
    dropDeadWindows();
    // A window already on the stack keeps its place, so opening it twice does not leave two
    // entries to pop.
    if (std::ranges::find(StaCurrentUIForms, Handle<GameObject>(window)) == StaCurrentUIForms.end())
        StaCurrentUIForms.emplace_back(window);
    if (auto* stacked = window->getComponent<StackUIBase>()) stacked->OnIint();
    return window;
}

void UIManagerData::PopUI(const std::string& /*name*/, bool /*closeSelf*/) {
    dropDeadWindows();
    if (StaCurrentUIForms.empty()) return;
    // The pruning above ensures that the handle dereferenced here still has a window.
    StaCurrentUIForms.back()->setActive(false);
    StaCurrentUIForms.pop_back();
    activateTop();
}

bool UIManagerData::IsOpen(const std::string& path) const {
    const GameObject* window = GetOpenWin(path);
    return window && window->activeSelf();
}

void UIManagerData::SetOpenOrFalse(const std::string& path, bool open) {
    if (GameObject* window = GetOpenWin(path)) window->setActive(open);
}

GameObject* UIManagerData::GetOpenWin(const std::string& path) const {
    auto it = wins.find(path);
    return it == wins.end() ? nullptr : it->second.get();
}

void UIManagerData::InitBossBlood() {
    if (GameObject* window = GetOpenWin("BossBlood")) GameObject::destroy(window);
}

std::vector<GameObject*> UIManagerData::stackedWindows() {
    dropDeadWindows();
    std::vector<GameObject*> windows;
    for (const Handle<GameObject>& window : StaCurrentUIForms) windows.push_back(window.get());
    return windows;
}

void UIManagerData::dropDeadWindows() {
    std::erase_if(StaCurrentUIForms, [](const Handle<GameObject>& window) { return !window; });
}

void UIManagerData::activateTop() {
    dropDeadWindows();
    if (!StaCurrentUIForms.empty()) StaCurrentUIForms.back()->setActive(true);
}

}  // namespace gb

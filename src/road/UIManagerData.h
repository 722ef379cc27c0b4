#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/DataInst.h"
#include "engine/Handle.h"

namespace gb {

class GameObject;

// The registry of the road mode's and progression's windows, one window per path: a window is built from the
// template "UI/" + path under the current screen's root (UserInfo::hooks().windowRoot) and kept until its scene
// goes; a destroyed window counts as never opened, so the next OpenUI builds it again. Windows opened as
// stacked windows are also kept on a stack, from which destroyed windows are dropped. Reached as
// DataInst<UIManagerData>::Inst(). Main thread only.
class UIManagerData {
public:
    // The window of `path`, built when it has none, activated; null (logged) when the template is missing.
    GameObject* OpenUI(const std::string& path);
    // Deactivates the window of `path` and activates the window on top of the stack.
    void CloseUI(const std::string& path);
    // OpenUI, then puts the window on the stack unless it is there and tells its StackUIBase. `save` is unused.
    GameObject* ShowUIPushStack(const std::string& path, bool save);
    // Closes the top stacked window and activates the one below; `name` and `closeSelf` are unused.
    void PopUI(const std::string& name, bool closeSelf);
    // Whether the window of `path` exists and is active; never creates an entry.
    bool IsOpen(const std::string& path) const;
    void SetOpenOrFalse(const std::string& path, bool open);
    // The window of `path`, or null.
    GameObject* GetOpenWin(const std::string& path) const;
    // Destroys the window registered as "BossBlood".
    void InitBossBlood();

    // Stacked windows still alive, bottom first.
    std::vector<GameObject*> stackedWindows();

private:
    friend class DataInst<UIManagerData>;
    UIManagerData() = default;

    void dropDeadWindows();
    void activateTop();

    std::map<std::string, Handle<GameObject>, std::less<>> wins;
    std::vector<Handle<GameObject>> StaCurrentUIForms;
};

}  // namespace gb

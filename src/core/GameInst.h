#pragma once

#include "engine/Engine.h"
#include "engine/Handle.h"
#include "engine/SceneManager.h"

namespace gb {

// Holder of a scene component looked up by type (the merge-mode controller, the sound player, the build
// settings, ...). The found component is cached as a handle; once the engine destroys it (a scene change, a
// fresh engine) the next access searches the loaded scenes again. Never creates a component: null when none
// exists. Main thread only.
template <class T>
class GameInst {
public:
    static T* Inst() {
        auto& cached = slot();
        if (!cached && Engine::exists()) cached = Engine::current().scenes().findObjectOfType<T>();
        return cached.get();
    }
    static T* GetInst() { return Inst(); }

private:
    static Handle<T>& slot() {
        static Handle<T> cached;
        return cached;
    }
};

}  // namespace gb

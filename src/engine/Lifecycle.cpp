/*
 * Compares each component's recorded state with what its object calls for and delivers the missing
 * callbacks through the guard. Flags change before the callback runs, so a callback that leads
 * back into sync does not receive the same call again, and one that throws is not repeated by the
 * next sync. An object's own components are handled before its children.
 */
#include "engine/Lifecycle.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace gb {

void Lifecycle::logFailure(Component& component, std::string_view callback, const char* what) {
    // The quote around the object's name is left open here; both messages below close it.
    const std::string where =
        component.typeName() + "." + std::string(callback) + " on '" + component.gameObject().name();
    Log::error(what ? where + "' failed: " + what : where + "' failed with an unknown exception");
}

void Lifecycle::syncComponent(Component& c, bool live) {
    Scene* scene = c.gameObject().scene();
    // Being enabled is not required: a disabled component on an active object still gets awake,
    // once.
    if (live && !c.mAwoken && c.isAlive()) {
        c.mAwoken = true;
        guard(c, "awake", [&] { c.awake(); });
    }
    // Worked out after awake, which may itself have disabled or destroyed the component.
    bool shouldEnable = live && c.mEnabled && c.isAlive() && c.mAwoken;
    if (shouldEnable && !c.mLiveEnabled) {
        c.mLiveEnabled = true;
        scene->registry().addEnabled(c);
        // A component that has already started is not queued again when it is re-enabled.
        if (!c.mStarted) scene->registry().queueStart(c);
        guard(c, "onEnable", [&] { c.onEnable(); });
    } else if (!shouldEnable && c.mLiveEnabled && scene) {
        c.mLiveEnabled = false;
        scene->registry().removeEnabled(c);
        guard(c, "onDisable", [&] { c.onDisable(); });
    }
}

void Lifecycle::sync(GameObject& object) {
    bool live = object.scene() && object.activeInHierarchy() && !object.isDestroyed();
    // Index loops: callbacks may add components or children.
    for (size_t i = 0; i < object.mComponents.size(); ++i) syncComponent(*object.mComponents[i], live);
    for (size_t i = 0; i < object.mChildren.size(); ++i) sync(*object.mChildren[i]);
}

void Lifecycle::teardown(Component& c) {
    Scene* scene = c.gameObject().scene();
    // onDisable goes only to a component that is live and onDestroy only to one that has awoken.
    // Clearing both flags makes a second teardown do nothing.
    if (c.mLiveEnabled) {
        c.mLiveEnabled = false;
        if (scene) scene->registry().removeEnabled(c);
        guard(c, "onDisable", [&] { c.onDisable(); });
    }
    if (c.mAwoken) {
        c.mAwoken = false;
        guard(c, "onDestroy", [&] { c.onDestroy(); });
    }
}

void Lifecycle::teardown(GameObject& object) {
    // Indexes are used here too, as a callback that adds to these lists would invalidate
    // iterators.
    for (size_t i = 0; i < object.mComponents.size(); ++i) teardown(*object.mComponents[i]);
    for (size_t i = 0; i < object.mChildren.size(); ++i) teardown(*object.mChildren[i]);
}

}  // namespace gb

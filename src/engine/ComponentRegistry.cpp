/*
 * Drives components through a frame and indexes them by class. Enabling puts a component in the
 * walk lists; runStarts() must reach it before runUpdates() and runLateUpdates() call its hooks,
 * and flushDestroyed() tears down and frees what was queued. Separately, index() and unindex()
 * keep one list per class, from which matchesOf() serves look-ups by type. Hooks may call back
 * into the registry, so the frame loops allow for lists that change under them.
 */
#include "engine/ComponentRegistry.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Lifecycle.h"
#include "engine/Scene.h"

namespace gb {

void ComponentRegistry::addEnabled(Component& component) {
    mEnabled.add(component);
    // A component whose hook was already found empty stays out of the list when enabled again.
    if (component.mUpdates) mUpdating.add(component);
    if (component.mLateUpdates) mLateUpdating.add(component);
}

void ComponentRegistry::removeEnabled(Component& component) {
    mEnabled.remove(component);
    mUpdating.remove(component);
    mLateUpdating.remove(component);
}

void ComponentRegistry::index(Component& component) {
    if (component.mIndexedIn == this) return;
    if (component.mIndexedIn) component.mIndexedIn->unindex(component);
    const size_t cls = ComponentCast::classIndex(component);
    if (cls >= mByClass.size()) mByClass.resize(cls + 1);
    component.mIndexedIn = this;
    component.mIndexSlot = mByClass[cls].size();
    mByClass[cls].push_back(&component);
    // Slot 0 means the class had no listed component until now, so it may be new to the type
    // look-ups; learn() ignores one it knows.
    if (component.mIndexSlot == 0)
        for (const std::unique_ptr<ClassMatches>& matches : mMatches)
            if (matches) matches->learn(cls, component);
}

const std::vector<std::size_t>& ComponentRegistry::matchesOf(std::size_t type, ClassMatches::Test test) const {
    if (type >= mMatches.size()) mMatches.resize(type + 1);
    std::unique_ptr<ClassMatches>& matches = mMatches[type];
    if (!matches) {
        matches = std::make_unique<ClassMatches>(test);
        // A class with an empty list has no component to test; index() teaches it when one
        // arrives.
        for (std::size_t cls = 0; cls < mByClass.size(); ++cls)
            if (!mByClass[cls].empty()) matches->learn(cls, *mByClass[cls].front());
    }
    return matches->classes();
}

std::size_t ComponentRegistry::nextTypeNumber() {
    static std::size_t count = 0;
    return count++;
}

void ComponentRegistry::unindex(Component& component) {
    if (component.mIndexedIn != this) return;
    // Also reached from ~Component, where typeid no longer names the derived class; the number
    // kept since index() still finds the right list.
    std::vector<Component*>& listed = mByClass[ComponentCast::classIndex(component)];
    Component* last = listed.back();
    // The last entry fills the gap, so removal shifts nothing but changes the order.
    listed[component.mIndexSlot] = last;
    last->mIndexSlot = component.mIndexSlot;
    listed.pop_back();
    component.mIndexedIn = nullptr;
}

void ComponentRegistry::queueDestroy(Component& component) {
    mDestroyQueue.push_back({nullptr, &component});
}

void ComponentRegistry::runStarts() {
    // Starts may enable more components; those start in this pass too.
    for (size_t i = 0; i < mPendingStart.size(); ++i) {
        // Walked by index because a start may grow the vector.
        Component* c = mPendingStart[i].get();
        if (!c || c->mStarted || !c->mLiveEnabled) continue;
        // Set before the call, so a start that throws is not run again.
        c->mStarted = true;
        Lifecycle::guard(*c, "start", [c] { c->start(); });
    }
    // One not enabled now is queued again when it is enabled, so only enabled ones wait here.
    std::erase_if(mPendingStart, [](const Handle<Component>& h) {
        Component* c = h.get();
        return !c || c->mStarted || !c->mLiveEnabled;
    });
}

// A component whose hook turns out to be the empty one leaves the hook's list.
void ComponentRegistry::runUpdates(float dt) {
    mUpdating.forEach([&](Component& c) {
        if (!c.isAlive() || !c.mStarted) return;
        Lifecycle::guard(c, "update", [&] { c.update(dt); });
        if (!c.mUpdates) mUpdating.remove(c);
    });
}

void ComponentRegistry::runLateUpdates(float dt) {
    mLateUpdating.forEach([&](Component& c) {
        if (!c.isAlive() || !c.mStarted) return;
        Lifecycle::guard(c, "lateUpdate", [&] { c.lateUpdate(dt); });
        if (!c.mLateUpdates) mLateUpdating.remove(c);
    });
}

void ComponentRegistry::dropRequestsInside(const GameObject& object) {
    std::erase_if(mDestroyQueue, [&](const DestroyRequest& r) {
        const GameObject* o = r.object ? r.object : &r.component->gameObject();
        // The object itself counts as inside, so a second request for it is dropped too.
        return o == &object || o->isChildOf(object);
    });
}

void ComponentRegistry::flushDestroyed() {
    while (!mDestroyQueue.empty()) {
        // Copied and taken off the queue first, as teardown may add requests.
        DestroyRequest request = mDestroyQueue.front();
        mDestroyQueue.erase(mDestroyQueue.begin());
        if (request.component) {
            Component& c = *request.component;
            Lifecycle::teardown(c);
            GameObject& owner = c.gameObject();
            std::erase_if(owner.mComponents, [&](auto& p) { return p.get() == &c; });
            continue;
        }
        GameObject& object = *request.object;
        Lifecycle::teardown(object);
        // Teardown callbacks may have asked for more; requests inside this object go with it.
        dropRequestsInside(object);
        // Holds the detached object until the end of this pass, where it is freed.
        std::unique_ptr<GameObject> owned;
        if (object.parent())
            owned = object.parent()->detachChild(object);
        else if (object.scene())
            owned = object.scene()->detachRoot(object);
    }
}

}  // namespace gb

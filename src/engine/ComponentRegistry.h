#pragma once

#include <vector>

#include "engine/ComponentCast.h"
#include "engine/Handle.h"

namespace gb {

class Component;
class GameObject;

// The frame's bookkeeping shared by all scenes: the enabled components in enable order, the components
// waiting for start, and the destruction requests that the end of the frame carries out. It also lists every
// component of an object in a scene by its class, so a look-up by type visits only components of that type.
class ComponentRegistry {
public:
    void index(Component& component);
    void unindex(Component& component);
    // Calls fn(T&) for every listed component of type T (in no particular order).
    template <class T, class Fn>
    void forEachOfType(Fn&& fn) const {
        for (const std::vector<Component*>& listed : mByClass)
            if (!listed.empty() && ComponentCast::to<T>(*listed.front()))
                for (Component* c : listed) fn(*ComponentCast::to<T>(*c));
    }

    void addEnabled(Component& component);
    void removeEnabled(Component& component);
    void queueStart(Component& component) { mPendingStart.emplace_back(&component); }
    void queueDestroy(GameObject& object) { mDestroyQueue.push_back({&object, nullptr}); }
    void queueDestroy(Component& component);

    void runStarts();
    void runUpdates(float dt);
    void runLateUpdates(float dt);
    // Tears down and frees everything whose destruction was requested, including requests made meanwhile.
    void flushDestroyed();
    bool hasPendingDestroy() const { return !mDestroyQueue.empty(); }
    size_t enabledCount() const { return mEnabled.size() - mHoles; }
    // Components enabled and waiting for their start.
    size_t pendingStartCount() const { return mPendingStart.size(); }

    // Calls fn for every enabled component, in enable order; safe against enables and disables made by fn, and
    // against walks started by fn (a component enabled meanwhile is first met by the next walk).
    template <class Fn>
    void forEachEnabled(Fn&& fn) {
        const size_t count = mEnabled.size();
        ++mWalks;
        for (size_t i = 0; i < count; ++i)
            if (Component* c = mEnabled[i]) fn(*c);
        --mWalks;
        compactIfSparse();
    }

private:
    struct DestroyRequest {
        GameObject* object;
        Component* component;
    };
    // Closes the holes left by disabled components once they are a quarter of the list, outside every walk: a
    // walk passes a few holes by, and each compaction is paid for by the disables since the last one.
    void compactIfSparse();
    void dropRequestsInside(const GameObject& object);

    std::vector<Component*> mEnabled;
    size_t mHoles = 0;
    int mWalks = 0;
    std::vector<Handle<Component>> mPendingStart;
    std::vector<DestroyRequest> mDestroyQueue;
    std::vector<std::vector<Component*>> mByClass;
};

}  // namespace gb

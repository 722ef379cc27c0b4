#pragma once

#include <vector>

#include "engine/Handle.h"

namespace gb {

class Component;
class GameObject;

// The frame's bookkeeping shared by all scenes: the enabled components in enable order, the components
// waiting for start, and the destruction requests that the end of the frame carries out.
class ComponentRegistry {
public:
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

    // Calls fn for every enabled component, in enable order; safe against enables and disables made by fn.
    template <class Fn>
    void forEachEnabled(Fn&& fn) {
        const size_t count = mEnabled.size();
        for (size_t i = 0; i < count; ++i)
            if (Component* c = mEnabled[i]) fn(*c);
        compact();
    }

private:
    struct DestroyRequest {
        GameObject* object;
        Component* component;
    };
    void compact();
    void dropRequestsInside(const GameObject& object);

    std::vector<Component*> mEnabled;
    size_t mHoles = 0;
    std::vector<Handle<Component>> mPendingStart;
    std::vector<DestroyRequest> mDestroyQueue;
};

}  // namespace gb

#pragma once

#include <memory>
#include <vector>

#include "engine/ClassMatches.h"
#include "engine/Component.h"
#include "engine/ComponentCast.h"
#include "engine/ComponentList.h"
#include "engine/Handle.h"

namespace gb {

class Component;
class GameObject;

// The frame's bookkeeping shared by all scenes: the enabled components in enable order, the components
// waiting for start, and the destruction requests that the end of the frame carries out. It also lists every
// component of an object in a scene by its class, so a look-up by type visits only components of that type, through
// the classes of that type learnt so far: a look-up tests no class.
class ComponentRegistry {
public:
    void index(Component& component);
    void unindex(Component& component);
    // Calls fn(T&) for every listed component of type T (in no particular order); one listed by fn may be missed.
    template <class T, class Fn>
    void forEachOfType(Fn&& fn) const {
        static const std::size_t type = nextTypeNumber();
        const std::vector<std::size_t>& classes =
            matchesOf(type, [](const Component& c) { return ComponentCast::to<T>(c) != nullptr; });
        for (std::size_t k = 0; k < classes.size(); ++k)
            for (std::size_t i = 0; i < mByClass[classes[k]].size(); ++i)
                fn(*ComponentCast::to<T>(*mByClass[classes[k]][i]));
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
    size_t enabledCount() const { return mEnabled.size(); }
    // Components enabled and waiting for their start.
    size_t pendingStartCount() const { return mPendingStart.size(); }

    // Calls fn for every enabled component, in enable order; safe against enables and disables made by fn, and
    // against walks started by fn (a component enabled meanwhile is first met by the next walk).
    template <class Fn>
    void forEachEnabled(Fn&& fn) {
        mEnabled.forEach(fn);
    }

private:
    struct DestroyRequest {
        GameObject* object;
        Component* component;
    };
    // The classes of the type numbered type; the first call for a type learns the classes listed now, and index()
    // teaches it every class listed later.
    const std::vector<std::size_t>& matchesOf(std::size_t type, ClassMatches::Test test) const;
    static std::size_t nextTypeNumber();
    void dropRequestsInside(const GameObject& object);

    ComponentList mEnabled{&Component::mEnabledSlot};
    // The enabled components whose update or lateUpdate is not known to be the empty one, in enable order.
    ComponentList mUpdating{&Component::mUpdateSlot};
    ComponentList mLateUpdating{&Component::mLateUpdateSlot};
    std::vector<Handle<Component>> mPendingStart;
    std::vector<DestroyRequest> mDestroyQueue;
    std::vector<std::vector<Component*>> mByClass;
    mutable std::vector<std::unique_ptr<ClassMatches>> mMatches;  // by type number
};

}  // namespace gb

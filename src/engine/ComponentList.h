#pragma once

#include <cstddef>
#include <vector>

namespace gb {

class Component;

// Components in the order they were added, each knowing its place through the slot field given. The list may
// change while it is walked: a removal leaves a hole, an addition waits for the next walk. Holes are closed once
// they are a quarter of the list and no walk is under way, so a walk passes few holes by and each closing is paid
// for by the removals since the last one.
class ComponentList {
public:
    explicit ComponentList(std::size_t Component::*slot) : mSlot(slot) {}

    void add(Component& component);
    // Nothing happens for a component not in the list.
    void remove(Component& component);
    std::size_t size() const { return mItems.size() - mHoles; }

    // Calls fn for every component in the list, in order; fn may add, remove and walk.
    template <class Fn>
    void forEach(Fn&& fn) {
        const std::size_t count = mItems.size();
        ++mWalks;
        for (std::size_t i = 0; i < count; ++i)
            if (Component* c = mItems[i]) fn(*c);
        --mWalks;
        compactIfSparse();
    }

private:
    void compactIfSparse();

    std::size_t Component::*mSlot;
    std::vector<Component*> mItems;
    std::size_t mHoles = 0;
    int mWalks = 0;
};

}  // namespace gb

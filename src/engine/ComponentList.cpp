/*
 * Adds, removes and compacts entries while keeping each listed component's slot equal to its
 * index.
 */
#include "engine/ComponentList.h"

#include "engine/Component.h"

namespace gb {

void ComponentList::add(Component& component) {
    component.*mSlot = mItems.size();
    mItems.push_back(&component);
}

void ComponentList::remove(Component& component) {
    const std::size_t i = component.*mSlot;
    // Removal does not reset the slot, so the pointer stored there decides membership.
    if (i >= mItems.size() || mItems[i] != &component) return;
    mItems[i] = nullptr;
    ++mHoles;
    compactIfSparse();
}

void ComponentList::compactIfSparse() {
    // Eight entries are compacted from two holes on.
    if (mWalks != 0 || mHoles == 0 || 4 * mHoles < mItems.size()) return;
    std::size_t kept = 0;
    for (Component* c : mItems) {
        if (!c) continue;
        c->*mSlot = kept;
        mItems[kept++] = c;
    }
    mItems.resize(kept);
    mHoles = 0;
}

}  // namespace gb

#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace gb {

// The components a service works on, registered while they are enabled, in registration order. The list may
// change while it is walked: a removal leaves a hole until the outermost walk ends, an addition waits for the
// next walk.
template <class T>
class EnabledList {
public:
    void add(T& item) { mItems.push_back(&item); }
    void remove(T& item) {
        auto it = std::find(mItems.begin(), mItems.end(), &item);
        if (it == mItems.end()) return;
        *it = nullptr;
        ++mHoles;
        if (mWalks == 0) compact();
    }
    size_t size() const { return mItems.size() - mHoles; }

    template <class Fn>
    void forEach(Fn&& fn) {
        const size_t count = mItems.size();
        ++mWalks;
        for (size_t i = 0; i < count; ++i)
            if (T* item = mItems[i]) fn(*item);
        if (--mWalks == 0) compact();
    }

private:
    void compact() {
        if (mHoles == 0) return;
        std::erase(mItems, nullptr);
        mHoles = 0;
    }

    std::vector<T*> mItems;
    size_t mHoles = 0;
    int mWalks = 0;
};

}  // namespace gb

#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

#include "engine/Color.h"

namespace gb {

// Values keyed in time. Samples between keys interpolate linearly (pointers, such as sprites, step to the
// earlier key); before the first key and after the last the nearest key holds.
template <class T>
class AnimationTrack {
public:
    // Adds a key (keys stay in time order; a later key at the same time follows the earlier one).
    AnimationTrack& key(float time, T value) {
        auto at = std::upper_bound(mKeys.begin(), mKeys.end(), time, [](float t, const Key& k) { return t < k.time; });
        mKeys.insert(at, {time, value});
        return *this;
    }
    bool empty() const { return mKeys.empty(); }

    T sample(float time) const {
        auto next =
            std::upper_bound(mKeys.begin(), mKeys.end(), time, [](float t, const Key& k) { return t < k.time; });
        if (next == mKeys.begin()) return mKeys.front().value;
        if (next == mKeys.end()) return mKeys.back().value;
        const Key& before = *(next - 1);
        float span = next->time - before.time;
        return interpolate(before.value, next->value, span > 0 ? (time - before.time) / span : 1.0f);
    }

private:
    struct Key {
        float time;
        T value;
    };

    static T interpolate(const T& a, const T& b, float t) {
        if constexpr (std::is_pointer_v<T>)
            return t < 1 ? a : b;
        else if constexpr (std::is_same_v<T, Color>)
            return Color::lerp(a, b, t);
        else
            return a + (b - a) * t;
    }

    std::vector<Key> mKeys;
};

}  // namespace gb

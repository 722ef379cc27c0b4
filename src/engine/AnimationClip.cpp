/*
 * Inserts clip events at their sorted place and returns the clip for chaining.
 */
#include "engine/AnimationClip.h"

#include <algorithm>

namespace gb {

AnimationClip& AnimationClip::addEvent(float time, std::string method, std::string argument) {
    // Equal times land after existing ones, so simultaneous events keep their adding order.
    auto at = std::upper_bound(mEvents.begin(), mEvents.end(), time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    mEvents.insert(at, {time, std::move(method), std::move(argument)});
    return *this;
}

}  // namespace gb

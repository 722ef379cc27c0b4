#pragma once

#include <string>

namespace gb {

// A call made at a time of a clip: the method (a registered message) by name on the animator's object.
struct AnimationEvent {
    float time = 0;
    std::string method;
    std::string argument;
};

}  // namespace gb

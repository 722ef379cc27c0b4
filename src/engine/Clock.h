#pragma once

#include "engine/DateTime.h"

namespace gb {

// The source of the local date and time; injected so that tests can move time by hand.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime now() const = 0;
};

}  // namespace gb

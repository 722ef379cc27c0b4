#pragma once

#include "engine/Clock.h"

namespace gb {

// The machine's local date and time.
class SystemClock : public Clock {
public:
    DateTime now() const override;
};

}  // namespace gb

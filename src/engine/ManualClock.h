#pragma once

#include <cstdint>

#include "engine/Clock.h"

namespace gb {

// A clock that only moves when told to, for tests and headless runs.
class ManualClock : public Clock {
public:
    explicit ManualClock(DateTime start = {2024, 1, 1, 12, 0, 0}) : mNow(start) {}

    DateTime now() const override { return mNow; }
    void setNow(DateTime value) { mNow = value; }
    // Moves the clock by the given seconds; negative values set it back.
    void advance(std::int64_t seconds) { mNow = mNow.addSeconds(seconds); }

private:
    DateTime mNow;
};

}  // namespace gb

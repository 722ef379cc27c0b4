#pragma once

#include <memory>

#include "engine/DateTime.h"
#include "progression/NetworkTime.h"

namespace gb {

// Where the daily sign-in takes its day from, in this order: a time service set for the process
// (NetworkTime::host, e.g. GB_TIME_HOST); the leaderboard server's time when the cloud backend is the server
// (CLOUDBACKEND "server", CLOUDURL); otherwise the device clock guarded by a stored high-water mark, so a clock
// set back counts as the latest time seen and grants nothing until real time passes it.
class SignTime {
public:
    // The latest device time the sign-in has seen (a date text).
    static constexpr const char* SIGNTIMEMARK = "SIGNTIMEMARK";

    // The time request of the source that applies.
    static std::shared_ptr<NetworkTime::Pending> Fetch();
    // The device clock's now, or the stored mark when the clock is behind it; raises the mark.
    static DateTime GuardedNow();
};

}  // namespace gb

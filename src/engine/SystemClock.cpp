#include "engine/SystemClock.h"

#include <algorithm>
#include <ctime>

namespace gb {

DateTime SystemClock::now() const {
    std::time_t seconds = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) return DateTime::minValue();
    // A leap second (tm_sec 60) is folded into the second before it.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     std::min(local.tm_sec, 59)};
}

}  // namespace gb

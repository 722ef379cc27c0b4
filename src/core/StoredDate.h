#pragma once

#include <cstdint>
#include <string>

#include "engine/DateTime.h"

namespace gb {

// Dates kept as text in the stored settings, in the one fixed form of DateTime::toText. An absent key or empty
// text reads as the smallest date; text that does not parse reads the same, with one log line.
class StoredDate {
public:
    static DateTime read(const std::string& key);
    static void write(const std::string& key, const DateTime& value);
    // The engine clock's local date at midnight.
    static DateTime today();
    // Seconds from the stored date to the clock's now, never below 0 (a clock set back gives 0).
    static std::int64_t secondsSince(const std::string& key);
};

}  // namespace gb

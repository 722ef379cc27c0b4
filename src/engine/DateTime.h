#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gb {

// A local calendar date and time of day, without time zone, in the proleptic Gregorian calendar.
// Valid values lie between minValue() and maxValue(); arithmetic clamps to that span.
struct DateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    static DateTime minValue() { return {}; }
    static DateTime maxValue() { return {9999, 12, 31, 23, 59, 59}; }

    // The one stored text form, "yyyy-MM-dd HH:mm:ss", independent of the locale.
    std::string toText() const;
    // Accepts exactly the form of toText() with every field in range; anything else gives nullopt.
    static std::optional<DateTime> parse(std::string_view text);

    bool isValid() const;
    static bool isSameDay(const DateTime& a, const DateTime& b);
    // The same day at midnight.
    DateTime date() const { return {year, month, day, 0, 0, 0}; }
    // 0 = Sunday ... 6 = Saturday.
    int dayOfWeek() const;

    DateTime addSeconds(std::int64_t seconds) const;
    // Signed seconds from `from` to `to` (negative when `to` is earlier).
    static std::int64_t secondsBetween(const DateTime& from, const DateTime& to);

    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t toEpochSeconds() const;
    static DateTime fromEpochSeconds(std::int64_t seconds);
};

}  // namespace gb

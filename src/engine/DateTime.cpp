/*
 * Converts calendar values to and from a fixed 19-character text and a count of seconds from
 * 1970-01-01 00:00:00. Parsing checks the shape of the text, then reads the fields, then checks
 * their ranges, and each step relies on the one before. Arithmetic goes through the seconds count
 * and back, so carries across months and leap years come from std::chrono.
 */
#include "engine/DateTime.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>

namespace gb {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::string_view kForm = "0000-00-00 00:00:00";

// Leap years are taken into account: 2024 and month 2 give 29, 2023 and month 2 give 28. The month
// must already be 1 to 12, which isValid() checks before it calls this.
int daysInMonth(int year, int month) {
    using namespace std::chrono;
    return static_cast<int>(static_cast<unsigned>((std::chrono::year{year} / month / last).day()));
}

std::chrono::sys_days civilDay(int year, int month, int day) {
    using namespace std::chrono;
    return sys_days{std::chrono::year{year} / month / day};
}

// Reads the digits of `text` that stand where the form has zeros, at `pos` and `length` long.
int field(std::string_view text, std::size_t pos, std::size_t length) {
    int value = 0;
    // The error result can be ignored because matchesForm() has already settled the length and the
    // digits; "03" at position 5 gives 3.
    std::from_chars(text.data() + pos, text.data() + pos + length, value);
    return value;
}

bool matchesForm(std::string_view text) {
    if (text.size() != kForm.size()) return false;
    for (std::size_t i = 0; i < kForm.size(); ++i) {
        bool digit = text[i] >= '0' && text[i] <= '9';
        // A zero in the form stands for any digit, while the dashes, space and colons must match
        // exactly. Ranges are not looked at here: "2024-13-01 00:00:00" passes and is turned down
        // by isValid().
        if (kForm[i] == '0' ? !digit : text[i] != kForm[i]) return false;
    }
    return true;
}

}  // namespace

std::string DateTime::toText() const {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return buffer;
}

std::optional<DateTime> DateTime::parse(std::string_view text) {
    if (!matchesForm(text)) return std::nullopt;
    DateTime value{field(text, 0, 4),  field(text, 5, 2),  field(text, 8, 2),
                   field(text, 11, 2), field(text, 14, 2), field(text, 17, 2)};
    if (!value.isValid()) return std::nullopt;
    return value;
}

bool DateTime::isValid() const {
    if (year < 1 || year > 9999 || month < 1 || month > 12) return false;
    if (day < 1 || day > daysInMonth(year, month)) return false;
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

bool DateTime::isSameDay(const DateTime& a, const DateTime& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

int DateTime::dayOfWeek() const {
    return static_cast<int>(std::chrono::weekday{civilDay(year, month, day)}.c_encoding());
}

// The limits are computed once, on the first call. At maxValue() the upper bound of the offset is
// 0, so adding 10 seconds gives maxValue() again.
DateTime DateTime::addSeconds(std::int64_t seconds) const {
    static const std::int64_t lowest = minValue().toEpochSeconds();
    static const std::int64_t highest = maxValue().toEpochSeconds();
    std::int64_t start = toEpochSeconds();
    // Clamp before adding so that huge offsets cannot overflow.
    std::int64_t offset = std::clamp(seconds, lowest - start, highest - start);
    return fromEpochSeconds(start + offset);
}

std::int64_t DateTime::secondsBetween(const DateTime& from, const DateTime& to) {
    return to.toEpochSeconds() - from.toEpochSeconds();
}

std::int64_t DateTime::toEpochSeconds() const {
    std::int64_t days = civilDay(year, month, day).time_since_epoch().count();
    return days * kSecondsPerDay + hour * 3600 + minute * 60 + second;
}

DateTime DateTime::fromEpochSeconds(std::int64_t seconds) {
    using namespace std::chrono;
    std::int64_t days = seconds / kSecondsPerDay;
    std::int64_t rest = seconds % kSecondsPerDay;
    // Division truncates toward zero, so a time before 1970 can leave a negative rest. For -1 the
    // result is day 0 and rest -1, corrected here to day -1 and rest 86399, which is 1969-12-31
    // 23:59:59.
    if (rest < 0) {
        rest += kSecondsPerDay;
        --days;
    }
    year_month_day ymd{sys_days{std::chrono::days{days}}};
    return {static_cast<int>(ymd.year()),
            static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day())),
            static_cast<int>(rest / 3600),
            static_cast<int>(rest / 60 % 60),
            static_cast<int>(rest % 60)};
}

}  // namespace gb

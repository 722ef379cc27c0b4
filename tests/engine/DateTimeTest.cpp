/*
 * Checks the calendar arithmetic and text form of DateTime, and the ManualClock that hands such
 * values out. Tables of literal values go through parsing and printing, comparison, and addSeconds
 * with its counterpart secondsBetween, so leap years, year ends and the limits in years 1 and 9999
 * are held to known answers. The clock comes last because its steps rest on the same addition.
 */
#include <gtest/gtest.h>

#include "engine/DateTime.h"
#include "engine/ManualClock.h"

namespace gb {
namespace {

TEST(DateTimeTest, TextRoundTrips) {
    struct Case {
        DateTime value;
        const char* text;
    };
    const Case cases[] = {
        {DateTime::minValue(), "0001-01-01 00:00:00"},
        {DateTime::maxValue(), "9999-12-31 23:59:59"},
        {{2024, 2, 29, 7, 5, 9}, "2024-02-29 07:05:09"},
        {{1999, 12, 31, 23, 0, 59}, "1999-12-31 23:00:59"},
    };
    // One table serves both directions: the value must print as the text, and the text must parse
    // back to the value. Hour 7 has to print as 07, since parsing accepts fixed widths only.
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.toText(), c.text);
        std::optional<DateTime> parsed = DateTime::parse(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(*parsed, c.value) << c.text;
    }
}

TEST(DateTimeTest, MalformedTextDoesNotParse) {
    // Parsing is strict about shape as well as range: a space at either end, a sign in place of a
    // digit and a one-digit month are refused. 1900-02-29 fails because a century year is a leap
    // year only when 400 divides it.
    const char* cases[] = {
        "",
        "garbage",
        "2024-01-01",
        "2024-01-01 12:00",
        "2024-01-01 12:00:00 ",
        " 2024-01-01 12:00:00",
        "2024/01/01 12:00:00",
        "2024-01-01T12:00:00",
        "2024-1-01 12:00:00",
        "2024-01-01 12:00:0x",
        "+024-01-01 12:00:00",
        "2024-01-01 -1:00:00",
        "0000-01-01 00:00:00",
        "2024-00-10 00:00:00",
        "2024-13-10 00:00:00",
        "2024-01-00 00:00:00",
        "2024-01-32 00:00:00",
        "2023-02-29 00:00:00",
        "1900-02-29 00:00:00",
        "2024-04-31 00:00:00",
        "2024-01-01 24:00:00",
        "2024-01-01 23:60:00",
        "2024-01-01 23:59:60",
        "1/1/2024 12:00:00 PM",
    };
    for (const char* text : cases) EXPECT_FALSE(DateTime::parse(text).has_value()) << '"' << text << '"';
}

TEST(DateTimeTest, OrdersByEveryField) {
    const DateTime base{2024, 6, 15, 12, 30, 30};
    // 2025-01-01 00:00:00 is later than the base although its month, day and time are smaller, so
    // comparison must start at the year and stop at the first field that differs.
    const DateTime later[] = {
        {2025, 1, 1, 0, 0, 0},   {2024, 7, 1, 0, 0, 0},    {2024, 6, 16, 0, 0, 0},
        {2024, 6, 15, 13, 0, 0}, {2024, 6, 15, 12, 31, 0}, {2024, 6, 15, 12, 30, 31},
    };
    for (const DateTime& t : later) {
        EXPECT_LT(base, t) << t.toText();
        EXPECT_GT(t, base) << t.toText();
        EXPECT_NE(t, base) << t.toText();
    }
    EXPECT_LT(DateTime::minValue(), base);
}

TEST(DateTimeTest, SameDayIgnoresTimeOfDay) {
    const DateTime morning{2024, 3, 10, 0, 0, 0};
    EXPECT_TRUE(DateTime::isSameDay(morning, {2024, 3, 10, 23, 59, 59}));
    EXPECT_FALSE(DateTime::isSameDay(morning, {2024, 3, 9, 23, 59, 59}));
    EXPECT_FALSE(DateTime::isSameDay(morning, {2024, 4, 10, 0, 0, 0}));
    EXPECT_FALSE(DateTime::isSameDay(morning, {2023, 3, 10, 0, 0, 0}));
    EXPECT_EQ(DateTime({2024, 3, 10, 17, 4, 5}).date(), morning);
}

TEST(DateTimeTest, AddsSecondsAcrossCalendarBoundaries) {
    struct Case {
        DateTime start;
        std::int64_t seconds;
        DateTime expected;
    };
    // The last two rows show that a sum outside the supported range stops at minValue or maxValue
    // instead of wrapping. The 366-day row lands exactly on the next 1 January because 2024 is a
    // leap year.
    const Case cases[] = {
        {{2024, 1, 1, 0, 0, 0}, 0, {2024, 1, 1, 0, 0, 0}},
        {{2024, 1, 1, 23, 59, 59}, 1, {2024, 1, 2, 0, 0, 0}},
        {{2024, 2, 28, 12, 0, 0}, 86400, {2024, 2, 29, 12, 0, 0}},
        {{2023, 2, 28, 12, 0, 0}, 86400, {2023, 3, 1, 12, 0, 0}},
        {{2023, 12, 31, 23, 59, 59}, 1, {2024, 1, 1, 0, 0, 0}},
        {{2024, 1, 1, 0, 0, 0}, -1, {2023, 12, 31, 23, 59, 59}},
        {{2024, 3, 1, 0, 0, 0}, -86400, {2024, 2, 29, 0, 0, 0}},
        {{2024, 1, 1, 0, 0, 0}, 366LL * 86400, {2025, 1, 1, 0, 0, 0}},
        {{1969, 12, 31, 23, 59, 59}, 1, {1970, 1, 1, 0, 0, 0}},
        {{2024, 1, 1, 0, 0, 0}, INT64_MIN, DateTime::minValue()},
        {{2024, 1, 1, 0, 0, 0}, INT64_MAX, DateTime::maxValue()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.start.addSeconds(c.seconds), c.expected) << c.start.toText() << " + " << c.seconds;
    }
}

TEST(DateTimeTest, SecondsBetweenIsSignedAndInvertsAdding) {
    const DateTime a{2023, 11, 5, 8, 0, 0};
    const DateTime b{2024, 3, 1, 9, 30, 15};
    std::int64_t span = DateTime::secondsBetween(a, b);
    // 5 November to 1 March is 117 days, 29 February included, and 8:00:00 to 9:30:15 adds 3600 +
    // 1815 seconds.
    EXPECT_EQ(span, 117 * 86400 + 3600 + 1815);
    EXPECT_EQ(DateTime::secondsBetween(b, a), -span);
    EXPECT_EQ(a.addSeconds(span), b);
    EXPECT_EQ(DateTime::secondsBetween(DateTime::minValue(), DateTime::maxValue()), 315537897599LL);
}

TEST(DateTimeTest, DayOfWeek) {
    struct Case {
        DateTime date;
        int weekday;
    };
    // Weekdays count from Sunday as 0 to Saturday as 6, whatever the time of day.
    const Case cases[] = {
        {{1970, 1, 1, 0, 0, 0}, 4},  {{2024, 1, 1, 0, 0, 0}, 1},  {{2024, 3, 10, 23, 0, 0}, 0},
        {{2000, 2, 29, 0, 0, 0}, 2}, {{2024, 6, 15, 0, 0, 0}, 6}, {{1, 1, 1, 0, 0, 0}, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(c.date.dayOfWeek(), c.weekday) << c.date.toText();
}

TEST(ManualClockTest, MovesOnlyWhenTold) {
    ManualClock clock({2024, 1, 31, 23, 0, 0});
    EXPECT_EQ(clock.now(), DateTime({2024, 1, 31, 23, 0, 0}));
    clock.advance(3600);
    EXPECT_EQ(clock.now(), DateTime({2024, 2, 1, 0, 0, 0}));
    // Seconds are signed: two hours back from midnight on 1 February gives 22:00 on 31 January.
    clock.advance(-7200);
    EXPECT_EQ(clock.now(), DateTime({2024, 1, 31, 22, 0, 0}));
    clock.setNow(DateTime::minValue());
    EXPECT_EQ(clock.now(), DateTime::minValue());
}

}  // namespace
}  // namespace gb

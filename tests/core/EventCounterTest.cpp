/*
 * Checks how event counters and dates are kept in the settings store, with the fixture's clock
 * standing in for real time. Each counter stores a total, a count for the current day and the date
 * of that day. An update compares the stored date with the clock to decide whether the day count
 * goes on or starts again. The tests move the clock between updates and then read the raw stored
 * values, so both the arithmetic and the stored format are covered.
 */
#include <gtest/gtest.h>

#include "ProfileFixture.h"
#include "core/StoredDate.h"

namespace gb {
namespace {

using test::ProfileFixture;
using Counter = UserInfo::EventCounter;

class EventCounterTest : public ProfileFixture {
protected:
    // The defaulted comparison lets one EXPECT_EQ check all three stored values together.
    struct Counts {
        int total;
        int day;
        std::string date;
        bool operator==(const Counts&) const = default;
    };
    Counts counts(Counter counter) {
        // The values are read straight from the store by key; a counter never updated reads as 0,
        // 0 and "".
        const auto keys = UserInfo::EventCounterKeys(counter);
        return {store().getInt(keys.total), store().getInt(keys.day), store().getString(keys.date)};
    }
};

TEST_F(EventCounterTest, SameDayAddsAndALaterDayRestartsTheDayCount) {
    user().UpdateEventCounter(Counter::COIN, 120);
    EXPECT_EQ(counts(Counter::COIN), (Counts{120, 120, "2024-03-10 00:00:00"}));

    clock->setNow({2024, 3, 10, 23, 59, 59});
    user().UpdateEventCounter(Counter::COIN, 30);
    EXPECT_EQ(counts(Counter::COIN), (Counts{150, 150, "2024-03-10 00:00:00"}));

    // One second after 23:59:59 is the next day, so the day count restarts at 5 while the total
    // goes from 150 to 155.
    clock->advance(1);
    user().UpdateEventCounter(Counter::COIN, 5);
    EXPECT_EQ(counts(Counter::COIN), (Counts{155, 5, "2024-03-11 00:00:00"}));
    EXPECT_EQ(counts(Counter::MATCH), (Counts{0, 0, ""}));
    EXPECT_TRUE(logged.empty());
}

// LEVEL takes the maximum instead of adding: 7 then 3 leaves 7. On the next day 2 restarts the day
// value, but the total stays 7 until 9 raises both.
TEST_F(EventCounterTest, LevelKeepsTheHighestLevelPassed) {
    user().UpdateEventCounter(Counter::LEVEL, 7);
    user().UpdateEventCounter(Counter::LEVEL, 3);
    EXPECT_EQ(counts(Counter::LEVEL), (Counts{7, 7, "2024-03-10 00:00:00"}));

    clock->advance(24 * 3600);
    user().UpdateEventCounter(Counter::LEVEL, 2);
    EXPECT_EQ(counts(Counter::LEVEL), (Counts{7, 2, "2024-03-11 00:00:00"}));
    user().UpdateEventCounter(Counter::LEVEL, 9);
    EXPECT_EQ(counts(Counter::LEVEL), (Counts{9, 9, "2024-03-11 00:00:00"}));
}

TEST_F(EventCounterTest, MalformedDateCountsAsAnotherDay) {
    const auto keys = UserInfo::EventCounterKeys(Counter::MAGNET);
    store().setInt(keys.total, 10);
    store().setInt(keys.day, 4);
    // This isn't the stored format, so it can't match today: the day count of 4 is dropped, the
    // total becomes 10 + 1, and the date is rewritten in the proper form.
    store().setString(keys.date, "10/03/2024");
    user().UpdateEventCounter(Counter::MAGNET, 1);
    EXPECT_EQ(counts(Counter::MAGNET), (Counts{11, 1, "2024-03-10 00:00:00"}));
    EXPECT_EQ(logged.size(), 1U);
}

TEST_F(EventCounterTest, CountsSaturateInsteadOfWrapping) {
    const auto keys = UserInfo::EventCounterKeys(Counter::DESTROYPLAN);
    // Adding 100 would pass the largest 32-bit int by 53, so the total must stop at that limit.
    store().setInt(keys.total, 2147483600);
    user().UpdateEventCounter(Counter::DESTROYPLAN, 100);
    EXPECT_EQ(store().getInt(keys.total), 2147483647);
}

TEST_F(EventCounterTest, SameDayTestIgnoresTheTimeOfDay) {
    EXPECT_TRUE(UserInfo::IsOneDay({2024, 3, 10, 0, 0, 0}, {2024, 3, 10, 23, 59, 59}));
    EXPECT_FALSE(UserInfo::IsOneDay({2024, 3, 10, 23, 59, 59}, {2024, 3, 11, 0, 0, 0}));
    EXPECT_FALSE(UserInfo::IsOneDay({2023, 3, 10, 12, 0, 0}, {2024, 3, 10, 12, 0, 0}));
}

TEST_F(EventCounterTest, StoredDatesRoundTripAndBadTextIsTheSmallestDate) {
    const DateTime when{2031, 12, 31, 23, 5, 9};
    StoredDate::write("DateOfExit", when);
    EXPECT_EQ(store().getString("DateOfExit"), "2031-12-31 23:05:09");
    EXPECT_EQ(StoredDate::read("DateOfExit"), when);
    EXPECT_TRUE(logged.empty());

    struct Case {
        const char* text;
        std::size_t logs;
    };
    // Empty text counts as nothing stored and isn't logged. The others are malformed and log once
    // each: 30 February has the right shape but is no real day, and the last has a T where a space
    // belongs.
    const Case cases[] = {{"", 0}, {"yesterday", 1}, {"2024-02-30 10:00:00", 1}, {"2024-03-10T10:00:00", 1}};
    EXPECT_EQ(StoredDate::read("absent"), DateTime::minValue());
    for (const Case& c : cases) {
        logged.clear();
        store().setString("DateOfExit", c.text);
        EXPECT_EQ(StoredDate::read("DateOfExit"), DateTime::minValue()) << c.text;
        EXPECT_EQ(logged.size(), c.logs) << c.text;
    }
}

TEST_F(EventCounterTest, ElapsedTimeIsNeverNegative) {
    StoredDate::write("DateOfExit", clock->now());
    clock->advance(90);
    EXPECT_EQ(StoredDate::secondsSince("DateOfExit"), 90);
    // Turning the clock back an hour puts it 3510 seconds before the stored date, and the result
    // is held at 0.
    clock->advance(-3600);
    EXPECT_EQ(StoredDate::secondsSince("DateOfExit"), 0);
}

}  // namespace
}  // namespace gb

/*
 * Compares the clock with the C library's local time read just before it, allowing two seconds
 * between the readings.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "engine/SystemClock.h"

namespace gb {
namespace {

TEST(SystemClockTest, GivesTheLocalTimeAsAValidDateTime) {
    std::time_t before = std::time(nullptr);
    DateTime now = SystemClock().now();
    std::tm local{};
    localtime_r(&before, &local);
    ASSERT_TRUE(now.isValid()) << now.toText();
    // A tm counts years from 1900 and months from 0.
    DateTime expected{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
    std::int64_t drift = DateTime::secondsBetween(expected, now);
    EXPECT_GE(drift, 0);
    EXPECT_LE(drift, 2);
}

}  // namespace
}  // namespace gb

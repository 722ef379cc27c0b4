/*
 * Checks that a row read from JSON returns its money and power columns by number, and zero with an
 * error for other numbers.
 */
#include <gtest/gtest.h>

#include "core/UpgradeConfig.h"
#include "engine/LogCapture.h"

namespace gb {
namespace {

TEST(UpgradeConfigTest, ColumnsAreReadByNumber) {
    nlohmann::json json = {{"LV", 3}};
    for (int n = 1; n <= 12; ++n) {
        json["money" + std::to_string(n)] = n * 10;
        json["power" + std::to_string(n)] = n + 0.5;
    }
    UpgradeConfig row = json.get<UpgradeConfig>();
    for (int n = 1; n <= 12; ++n) {
        EXPECT_EQ(row.money(n), n * 10) << n;
        EXPECT_DOUBLE_EQ(row.power(n), n + 0.5) << n;
    }
}

TEST(UpgradeConfigTest, AColumnOutsideOneToTwelveIsLoggedAndZero) {
    test::LogCapture log;
    UpgradeConfig row;
    // The end columns are not zero, so a number wrongly moved to the nearest column would return
    // 7.
    row.money1 = row.money12 = 7;
    row.power1 = row.power12 = 7;
    for (int n : {0, 13, -1}) {
        EXPECT_EQ(row.money(n), 0) << n;
        EXPECT_EQ(row.power(n), 0) << n;
    }
    // Three numbers, each asked of both methods.
    EXPECT_EQ(log.errors().size(), 6u);
}

}  // namespace
}  // namespace gb

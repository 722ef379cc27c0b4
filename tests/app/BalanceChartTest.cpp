/*
 * Checks the conversion of balances held as decimal text to base-ten logarithms, and the writing
 * of sampled balances to a PNG file.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/BalanceChart.h"
#include "autoplay/AutoPlaySummary.h"

namespace gb {
namespace {

TEST(BalanceChartTest, DecimalTextsMapToTheirPowerOfTen) {
    struct Case {
        const char* digits;
        double log10;
    };
    // Empty text, zero and text with a stray letter all give 0; the 30-digit value gives 29
    // although it fits no 64-bit integer.
    const Case cases[] = {
        {"0", 0}, {"", 0}, {"12x", 0}, {"1", 0}, {"1000", 3}, {"2500", 3.39794}, {"100000000000000000000000000000", 29},
    };
    for (const Case& c : cases) EXPECT_NEAR(BalanceChart::log10Of(c.digits), c.log10, 1e-4) << c.digits;
}

TEST(BalanceChartTest, ACurveIsWrittenAsAPictureAndABadPathIsRefused) {
    AutoPlaySummary summary;
    summary.addSample({0, "1000", 1, 0, "101"});
    summary.addSample({1, "150", 1, 5, "246"});
    summary.addSample({2, "90000000000000000000", 3, 6, "468"});
    // The process id in the name keeps test processes running side by side from overwriting each
    // other's picture.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("gb-curve-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(BalanceChart::write(summary, file));
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
    std::filesystem::remove(file);
    EXPECT_FALSE(BalanceChart::write(summary, "/nonexistent-folder/curve.png"));
}

}  // namespace
}  // namespace gb

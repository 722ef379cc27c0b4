/*
 * Checks number labels and the comparison of numbers given as text, with no engine and no language
 * table loaded, so the labels use the Chinese units. Because the numbers are text, the cases can
 * go up to 80 digits.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/CountingDigits.h"
#include "core/NumberTool.h"
#include "core/WarningCapture.h"

namespace gb {
namespace {

TEST(NumberToolTest, NumFormatCutsToAUnit) {
    struct Case {
        std::string number;
        std::string label;
    };
    // The largest unit that fits is used and the decimal is cut, not rounded: 99999999 gives
    // 9999.9万, and one more gives 1.0亿. A minus sign is kept but not counted as a digit, so -999
    // stays whole just like 999.
    const Case cases[] = {
        {"999", "999"},
        {"0", "0"},
        {"1234", "1.2千"},
        {"10000", "1.0万"},
        {"12345", "1.2万"},
        {"99999999", "9999.9万"},
        {"100000000", "1.0亿"},
        {"123456789012", "1234.5亿"},
        {"1" + std::string(72, '0'), "1.0大数"},
        {"12" + std::string(72, '0'), "12.0大数"},
        {test::countingDigits(80), "12345678.9大数"},
        {"-3", "-3"},
        {"-999", "-999"},
        {"-1234", "-1.2千"},
        {"-12345", "-1.2万"},
        {"-123456789012", "-1234.5亿"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberTool::NumFormat(c.number), c.label) << c.number;
    }
    // An empty second argument still gives the Chinese units; 5.6789 is cut to 5.6, where rounding
    // would give 5.7.
    EXPECT_EQ(NumberTool::NumFormat("56789", {}), "5.6万");
}

TEST(NumberToolTest, NumFormatUsesEachUnitForItsFourDigitCounts) {
    struct Case {
        std::size_t firstLength;
        std::string unit;
    };
    // A unit covers four lengths from firstLength on. For 万 these are 5 to 8 digits, and the loop
    // checks both ends: 12345 gives 1.2万 and 12345678 gives 1234.5万.
    const Case cases[] = {
        {5, "万"},      {9, "亿"},      {13, "兆"},     {17, "京"},       {21, "垓"},   {25, "姊"},
        {29, "穰"},     {33, "沟"},     {37, "涧"},     {41, "正"},       {45, "载"},   {49, "极"},
        {53, "恒何沙"}, {57, "阿僧祗"}, {61, "那由他"}, {65, "不可思议"}, {69, "无量"}, {73, "大数"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberTool::NumFormat(test::countingDigits(c.firstLength)), "1.2" + c.unit) << c.firstLength;
        EXPECT_EQ(NumberTool::NumFormat(test::countingDigits(c.firstLength + 3)), "1234.5" + c.unit) << c.firstLength;
    }
}

TEST(NumberToolTest, IsGreaterAsksWhetherTheSecondCoversTheFirst) {
    struct Case {
        const char* num1;
        const char* num2;
        bool covered;
    };
    // True when num2 is at least num1, equality included. Values are compared, not text: "9" is
    // covered by "10" although it sorts after it.
    const Case cases[] = {
        {"100", "99", false}, {"99", "100", true}, {"123", "123", true}, {"124", "123", false},
        {"123", "124", true}, {"0", "0", true},    {"-5", "3", true},    {"3", "-5", false},
        {"-5", "-3", true},   {"-3", "-5", false}, {"9", "10", true},    {"10", "9", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberTool::IsGreater(c.num1, c.num2), c.covered) << c.num1 << " , " << c.num2;
    }
}

TEST(NumberToolTest, IsGreaterCountsTextThatIsNotANumberAsZero) {
    test::WarningCapture warnings;
    EXPECT_TRUE(NumberTool::IsGreater("abc", "0"));
    // Text with any stray character counts as zero as a whole, so "1x" is 0 and not 1. Each of the
    // three calls has one such text and adds one warning.
    EXPECT_FALSE(NumberTool::IsGreater("10", "1x"));
    EXPECT_TRUE(NumberTool::IsGreater("0", "x1"));
    EXPECT_EQ(warnings.count(), 3u);
}

}  // namespace
}  // namespace gb

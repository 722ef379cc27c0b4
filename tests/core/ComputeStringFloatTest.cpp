/*
 * Checks decimal numbers held as text: how they are split into parts, multiplied and divided, and
 * what becomes of text that is no number. Tables of worked cases fix the canonical form, which has
 * no spare zeros, no plus sign and no negative zero. A random test then compares products and
 * quotients with GMP, which holds each operand as a whole number and a count of decimal places.
 * WarningCapture counts the warnings, so silent and reported zeros can be told apart.
 */
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "core/ComputeStringFloat.h"
#include "core/DivideByZeroError.h"
#include "core/RandomDecimal.h"
#include "core/WarningCapture.h"

namespace gb {
namespace {

// Fifty is the number of digits division keeps after the point.
const std::string kFiftyThrees(50, '3');

TEST(ComputeStringFloatTest, ConstructionSplitsTheNumber) {
    struct Case {
        const char* text;
        const char* body;
        // Place of the point relative to the significant digits, so the value is 0.significant
        // times 10^dotIndex: 125 with 2 is 12.5, and 5 with -1 is 0.05. It goes below zero when
        // zeros follow the point directly; zero itself has 1.
        std::int64_t dotIndex;
        const char* significant;
        // Holds no sign: -12.5 gives 12, and the sign stays in the body.
        const char* intPart;
        const char* floatPart;
        // Counts the digits after the point, with leading zeros: 0.05 gives 2. A whole number
        // gives 0, although its fraction part reads "0".
        int floatPartLength;
    };
    const Case cases[] = {
        {"12.50", "12.5", 2, "125", "12", "5", 1},
        {"3.0", "3", 1, "3", "3", "0", 0},
        {"0.05", "0.05", -1, "5", "0", "05", 2},
        {"007.5", "7.5", 1, "75", "7", "5", 1},
        {"-0.0", "0", 1, "0", "0", "0", 0},
        {"100", "100", 3, "100", "100", "0", 0},
        {"0.5", "0.5", 0, "5", "0", "5", 1},
        {"0.005", "0.005", -2, "5", "0", "005", 3},
        {"-12.5", "-12.5", 2, "125", "12", "5", 1},
        {"-3.25", "-3.25", 1, "325", "3", "25", 2},
        {"199.99", "199.99", 3, "19999", "199", "99", 2},
        {" +1.10 ", "1.1", 1, "11", "1", "1", 1},
        {".5", "0.5", 0, "5", "0", "5", 1},
        {"5.", "5", 1, "5", "5", "0", 0},
        {"", "0", 1, "0", "0", "0", 0},
        {"10.01", "10.01", 2, "1001", "10", "01", 2},
    };
    // One capture spans the whole table, so empty text, outer spaces, a plus sign and a bare point
    // at either end of the digits must all be accepted silently.
    test::WarningCapture warnings;
    for (const Case& c : cases) {
        const ComputeStringFloat value(c.text);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(value.Body(), c.body);
        EXPECT_EQ(value.DotIndex(), c.dotIndex);
        EXPECT_EQ(value.BodyNoDotNoSignal(), c.significant);
        EXPECT_EQ(value.IntPart(), c.intPart);
        EXPECT_EQ(value.FloatPart(), c.floatPart);
        EXPECT_EQ(value.FloatPartLength(), c.floatPartLength);
    }
    EXPECT_EQ(warnings.count(), 0u);
    EXPECT_EQ(ComputeStringFloat(static_cast<const char*>(nullptr)).Body(), "0");
    EXPECT_EQ(ComputeStringFloat(std::int64_t{-42}).Body(), "-42");
    EXPECT_EQ(ComputeStringInt("-0012").ToComputeStringFloat().Body(), "-12");
}

TEST(ComputeStringFloatTest, TextThatIsNotANumberCountsAsZeroWithAWarning) {
    // A bad text counts as zero as a whole, without keeping its readable start: "1.2.3" does not
    // become 1.2. Exponents and decimal commas are refused too.
    for (const char* text : {"1.2.3", "abc", ".", "-", "1e5", "1,5", "- 1", "nan"}) {
        test::WarningCapture warnings;
        const ComputeStringFloat value(text);
        EXPECT_EQ(value.Body(), "0") << text;
        EXPECT_EQ(value.IntPart(), "0") << text;
        EXPECT_EQ(warnings.count(), 1u) << text;
    }
}

TEST(ComputeStringFloatTest, UsedAsAnIntegerCountsAsItsIntegerPartButMultipliesWhole) {
    // An integer variable built from a fraction adds and divides by its integer part, -12, giving
    // -11 and -6. Multiplying still uses the whole value, so the result is -25 and not -24.
    const ComputeStringInt sliced = ComputeStringFloat("-12.5");
    EXPECT_EQ((sliced + ComputeStringInt(1)).Body(), "-11");
    EXPECT_EQ((sliced / ComputeStringInt(2)).Body(), "-6");
    EXPECT_EQ((sliced * ComputeStringInt(2)).Body(), "-25");
    EXPECT_EQ((ComputeStringInt(3) * sliced).ToComputeStringFloat().Body(), "-37.5");
    // The integer part of -0.5 is 0, so the sign must go as well.
    const ComputeStringInt small = ComputeStringFloat("-0.5");
    EXPECT_TRUE(small.IsPositive());
    EXPECT_TRUE(small == ComputeStringInt::Zero());
}

TEST(ComputeStringFloatTest, Multiplication) {
    struct Case {
        const char* a;
        const char* b;
        const char* product;
    };
    // Zeros left at the end of a product are dropped: 12.5 * 0.4 is 125 * 4 = 500 with two decimal
    // places, 5.00, which reads 5.
    const Case cases[] = {
        {"12.5", "0.4", "5"}, {"1.5", "1.5", "2.25"},       {"0.05", "0.5", "0.025"},
        {"3", "4", "12"},     {"-1.5", "2", "-3"},          {"-0.5", "-0.5", "0.25"},
        {"0", "1.5", "0"},    {"-0.01", "0.01", "-0.0001"}, {"123.456", "1000", "123456"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ((ComputeStringFloat(c.a) * ComputeStringFloat(c.b)).Body(), c.product) << c.a << " * " << c.b;
    }
}

TEST(ComputeStringFloatTest, TimesAnIntegerValueKeepsTheFraction) {
    struct Case {
        const char* fraction;
        const char* integer;
        const char* product;
    };
    const Case cases[] = {
        {"12.5", "2", "25"},  {"12.5", "3", "37.5"},
        {"-0.25", "4", "-1"}, {"1.15", "-1000000000000000000000", "-1150000000000000000000"},
        {"0.5", "0", "0"},
    };
    // Both orders are tried, since the integer may stand on either side and must not cut off the
    // fraction.
    for (const Case& c : cases) {
        const ComputeStringFloat fraction(c.fraction);
        const ComputeStringInt integer(c.integer);
        EXPECT_EQ((fraction * integer).Body(), c.product) << c.fraction << " * " << c.integer;
        EXPECT_EQ((integer * fraction).Body(), c.product) << c.integer << " * " << c.fraction;
    }
    EXPECT_EQ((ComputeStringFloat("12.5") * ComputeStringInt(2)).IntPart(), "25");
}

TEST(ComputeStringFloatTest, MachineFactorsAreTakenByTheirShortestDecimalText) {
    struct Case {
        const char* value;
        float factor;
        const char* product;
    };
    // The float nearest to 1.15 is slightly below it, so its exact value would give 1149.99...;
    // the shortest text that names the float, 1.15, gives 1150. In the same way 1.4e-45f, the
    // smallest positive float, has the shortest text 1e-45, and so the product has a 1 in the 45th
    // place.
    const Case cases[] = {
        {"1000", 1.15f, "1150"},
        {"100000", 1e-05f, "1"},
        {"10", 0.5f, "5"},
        {"3", 2.0f, "6"},
        {"2", 3.4e38f, "680000000000000000000000000000000000000"},
        {"1", 1.4e-45f, "0.000000000000000000000000000000000000000000001"},
        {"1", 1e20f, "100000000000000000000"},
        {"8", -0.25f, "-2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ((ComputeStringFloat(c.value) * c.factor).Body(), c.product) << c.value << " * " << c.factor;
    }
    EXPECT_EQ((ComputeStringFloat("4") * 0.125).Body(), "0.5");
    test::WarningCapture warnings;
    // Infinity has no decimal text, so it counts as zero with one warning.
    EXPECT_EQ((ComputeStringFloat("2") * std::numeric_limits<float>::infinity()).Body(), "0");
    EXPECT_EQ(warnings.count(), 1u);
    EXPECT_EQ((ComputeStringFloat("1.5") * 3).Body(), "4.5");
}

TEST(ComputeStringFloatTest, DivisionTruncatesAfterFiftyDigits) {
    struct Case {
        std::string a;
        const char* b;
        std::string quotient;
    };
    // The quotient is cut, not rounded: 2 / 3 ends in 6, not 7. The fifty digits are counted after
    // the point, so 0.1 / 0.03 keeps its 3 and fifty more. A 1 in the 60th place is lost entirely,
    // and the negative one must give "0" without a sign.
    const Case cases[] = {
        {"10", "4", "2.5"},
        {"1", "3", "0." + kFiftyThrees},
        {"1", "8", "0.125"},
        {"-7", "2", "-3.5"},
        {"2", "3", "0." + std::string(50, '6')},
        {"1", "-3", "-0." + kFiftyThrees},
        {"0.1", "0.03", "3." + kFiftyThrees},
        {"0." + std::string(59, '0') + "1", "1", "0"},
        {"-0." + std::string(59, '0') + "1", "1", "0"},
        {"0", "7", "0"},
        {"100", "0.5", "200"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ((ComputeStringFloat(c.a) / ComputeStringFloat(c.b)).Body(), c.quotient) << c.a << " / " << c.b;
    }
}

TEST(ComputeStringFloatTest, DivisionByZeroRaisesItsMessage) {
    // The quotient is not used; the failure inside the block is reached when nothing is thrown.
    try {
        (void)(ComputeStringFloat("1.5") / ComputeStringFloat("0.0"));
        ADD_FAILURE() << "1.5 / 0 did not raise";
    } catch (const DivideByZeroError& error) {
        EXPECT_STREQ(error.what(), "除零错误！");
    }
}

// The canonical text of unscaled / 10^scale.
std::string decimalText(const mpz_class& unscaled, std::size_t scale) {
    // The sign is taken off first so that the length counts digits alone; it is put back at the
    // end.
    std::string digits = mpz_class(abs(unscaled)).get_str();
    // Pads until one digit is left before the point: 5 with scale 3 becomes 0005, which splits
    // into 0 and 005 and reads 0.005.
    if (digits.size() <= scale) {
        digits.insert(0, scale + 1 - digits.size(), '0');
    }
    std::string fraction = digits.substr(digits.size() - scale);
    // If the fraction is all zeros or empty, the search returns npos, and npos + 1 wraps to 0, so
    // the whole fraction is erased.
    fraction.erase(fraction.find_last_not_of('0') + 1);
    std::string text = digits.substr(0, digits.size() - scale) + (fraction.empty() ? "" : "." + fraction);
    return (unscaled < 0 ? "-" : "") + text;
}

TEST(ComputeStringFloatTest, AgreesWithGmpOnRandomOperands) {
    // A fixed seed makes a failing case come back on the next run.
    test::RandomDecimal random(7);
    for (int i = 0; i < 1000; ++i) {
        const std::string a = random.signedDigits(random.uniform(1, 120));
        const std::string b = random.signedDigits(random.uniform(1, 120));
        const std::size_t scaleA = static_cast<std::size_t>(random.uniform(0, 60));
        const std::size_t scaleB = static_cast<std::size_t>(random.uniform(0, 60));
        // This GMP constructor takes the base from the prefix, so a leading zero would make the
        // text octal; operands must start with another digit unless they are zero.
        const mpz_class x(a);
        const mpz_class y(b);
        const ComputeStringFloat fx(decimalText(x, scaleA));
        const ComputeStringFloat fy(decimalText(y, scaleB));
        SCOPED_TRACE(fx.Body() + " , " + fy.Body());
        // Products are exact: the scales add up, to as many as 120 places, and nothing is cut at
        // fifty.
        EXPECT_EQ((fx * fy).Body(), decimalText(x * y, scaleA + scaleB));
        if (y != 0) {
            // x/10^sa / (y/10^sb) truncated to 50 digits = trunc(x * 10^(sb + 50 - sa) / y) / 10^50, or the
            // dividend scaled down when sa exceeds sb + 50.
            const long shift = static_cast<long>(scaleB) + 50 - static_cast<long>(scaleA);
            mpz_class power;
            mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::abs(shift)));
            // GMP's integer division cuts towards zero, the rule expected of ComputeStringFloat.
            // Both branches are wrapped in mpz_class because the bare expressions have different
            // types.
            const mpz_class quotient = shift >= 0 ? mpz_class(x * power / y) : mpz_class(x / (y * power));
            EXPECT_EQ((fx / fy).Body(), decimalText(quotient, 50));
        }
    }
}

}  // namespace
}  // namespace gb

/*
 * Checks whole numbers of any length held as text: parsing, digit access, comparison and the four
 * operations. Small tables fix the rules for signs, zeros and bad input. The later tests compare
 * results with GMP on random operands and on ones built to sit at the limits of machine words,
 * quotient estimates and changes of method. Random operands come from fixed seeds, so a failing
 * case can be repeated.
 */
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/ComputeStringInt.h"
#include "core/DivideByZeroError.h"
#include "core/RandomDecimal.h"
#include "core/WarningCapture.h"

namespace gb {
namespace {

TEST(ComputeStringIntTest, ConstructionGivesCanonicalText) {
    struct Case {
        const char* text;
        const char* body;
    };
    // Outer blanks, a plus sign and leading zeros are dropped, and zero loses its minus sign.
    // Equal values thus have equal text, which lets the other tests compare bodies.
    const Case cases[] = {
        {"", "0"},   {"  +007 ", "7"}, {"-0005", "-5"}, {"-000", "0"},      {"-0", "0"},
        {"+0", "0"}, {"000", "0"},     {"123", "123"},  {"\t-42\n", "-42"}, {"100", "100"},
    };
    // Spans the whole table, so these forms, empty text among them, must not warn.
    test::WarningCapture warnings;
    for (const Case& c : cases) {
        EXPECT_EQ(ComputeStringInt(c.text).Body(), c.body) << '"' << c.text << '"';
    }
    EXPECT_EQ(warnings.count(), 0u);
    EXPECT_EQ(ComputeStringInt(static_cast<const char*>(nullptr)).Body(), "0");
    EXPECT_EQ(ComputeStringInt().Body(), "0");
    EXPECT_EQ(ComputeStringInt::Zero().Body(), "0");
}

TEST(ComputeStringIntTest, ConvertsFromAndToMachineIntegersAndText) {
    EXPECT_EQ(ComputeStringInt(std::int64_t{-42}).Body(), "-42");
    // The literal 0 could also become a null const char*, so this line compiles only while the
    // constructors leave no doubt about an int.
    EXPECT_EQ(ComputeStringInt(0).Body(), "0");
    // The smallest 64-bit value has no positive counterpart in 64 bits, so its digits cannot be
    // had by simply negating it.
    EXPECT_EQ(ComputeStringInt(std::numeric_limits<std::int64_t>::min()).Body(), "-9223372036854775808");
    // This line and the next need the conversions from and to std::string to be implicit; making
    // either explicit would break them.
    const ComputeStringInt fromText = std::string("0012");
    const std::string text = fromText;
    EXPECT_EQ(text, "12");
    EXPECT_EQ(fromText.ToString(), "12");
}

TEST(ComputeStringIntTest, TextThatIsNotAnIntegerCountsAsZeroWithAWarning) {
    // A lone space warns although empty text does not. The Arabic digit three is a digit in
    // Unicode, but only 0 to 9 are accepted.
    const char* const cases[] = {"abc", "12a", "1.5", "--5", "+-5", " ", "-", "+", "1 2", "٣", "0x10"};
    for (const char* text : cases) {
        test::WarningCapture warnings;
        EXPECT_EQ(ComputeStringInt(text).Body(), "0") << '"' << text << '"';
        EXPECT_EQ(warnings.count(), 1u) << '"' << text << '"';
    }
}

TEST(ComputeStringIntTest, DigitsSignAndMagnitude) {
    const ComputeStringInt value("-123");
    // The sign is not counted, and position 0 is the leading digit.
    EXPECT_EQ(value.Length(), 3);
    EXPECT_EQ(value[0], 1);
    EXPECT_EQ(value[2], 3);
    EXPECT_FALSE(value.IsPositive());
    EXPECT_EQ(value.Absolute().Body(), "123");
    EXPECT_EQ(ComputeStringInt("45").Absolute().Body(), "45");
    // Zero counts as positive, even when it was written with a minus sign.
    EXPECT_TRUE(ComputeStringInt("-0").IsPositive());
    EXPECT_TRUE(ComputeStringInt("7").IsPositive());
}

TEST(ComputeStringIntTest, DigitOutsideTheNumberReadsZeroWithAWarning) {
    const ComputeStringInt value("-123");
    // One before the first digit, one past the last and one far outside; reading there gives 0 and
    // a warning instead of an exception.
    for (int position : {-1, 3, 1000}) {
        test::WarningCapture warnings;
        EXPECT_EQ(value[position], 0) << position;
        EXPECT_EQ(warnings.count(), 1u) << position;
    }
}

TEST(ComputeStringIntTest, Comparison) {
    struct Case {
        const char* a;
        const char* b;
        int order;  // sign of a - b
    };
    // Comparing plain text would get 10 and 9 wrong, since '1' sorts before '9'; length has to
    // count first. For negative numbers the order turns round, so -9 is greater than -10.
    const Case cases[] = {
        {"10", "9", 1}, {"-9", "-10", 1},  {"0", "-1", 1},       {"-1", "0", -1}, {"123", "123", 0},
        {"0", "-0", 0}, {"124", "123", 1}, {"-124", "-123", -1}, {"5", "-5", 1},  {"-5", "5", -1},
    };
    for (const Case& c : cases) {
        const ComputeStringInt a(c.a);
        const ComputeStringInt b(c.b);
        EXPECT_EQ(a > b, c.order > 0) << c.a << " > " << c.b;
        EXPECT_EQ(a < b, c.order < 0) << c.a << " < " << c.b;
        EXPECT_EQ(a == b, c.order == 0) << c.a << " == " << c.b;
        EXPECT_EQ(a != b, c.order != 0) << c.a << " != " << c.b;
    }
}

TEST(ComputeStringIntTest, Arithmetic) {
    using Op = std::function<ComputeStringInt(const ComputeStringInt&, const ComputeStringInt&)>;
    const Op add = [](auto& a, auto& b) { return a + b; };
    const Op subtract = [](auto& a, auto& b) { return a - b; };
    const Op multiply = [](auto& a, auto& b) { return a * b; };
    const Op divide = [](auto& a, auto& b) { return a / b; };
    struct Case {
        const char* a;
        // A reference to one of the four functions above, which must therefore outlive the table.
        const Op& op;
        const char* b;
        const char* result;
    };
    // Division cuts towards zero: -7 / 2 is -3, where rounding down would give -4, and -7 / 9 is 0
    // without a sign. The last row goes far beyond 64 bits and carries through a long run of
    // nines.
    const Case cases[] = {
        {"999", add, "1", "1000"},
        {"5", add, "-8", "-3"},
        {"-5", add, "-3", "-8"},
        {"-5", add, "0", "-5"},
        {"0", add, "0", "0"},
        {"-5", add, "5", "0"},
        {"1000", subtract, "1", "999"},
        {"5", subtract, "8", "-3"},
        {"0", subtract, "7", "-7"},
        {"0", subtract, "-7", "7"},
        {"-5", subtract, "0", "-5"},
        {"-5", subtract, "-8", "3"},
        {"-5", subtract, "3", "-8"},
        {"7", subtract, "7", "0"},
        {"5", subtract, "-3", "8"},
        {"123", multiply, "45", "5535"},
        {"-12", multiply, "3", "-36"},
        {"-12", multiply, "-3", "36"},
        {"-12", multiply, "0", "0"},
        {"0", multiply, "99", "0"},
        {"1234", divide, "5", "246"},
        {"7", divide, "9", "0"},
        {"-7", divide, "2", "-3"},
        {"100", divide, "1", "100"},
        {"-7", divide, "9", "0"},
        {"-8", divide, "-2", "4"},
        {"0", divide, "-3", "0"},
        {"1000000000000000000", divide, "1000000000", "1000000000"},
        {"999999999999999999999999999", multiply, "999999999999999999",
         "999999999999999998999999999000000000000000001"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.op(ComputeStringInt(c.a), ComputeStringInt(c.b)).Body(), c.result) << c.a << " ? " << c.b;
    }
}

TEST(ComputeStringIntTest, DivisionByZeroRaisesItsMessage) {
    // Zero divided by zero must raise as well, and the divisor "-0" shows that a signed zero is
    // recognised as zero.
    for (const char* dividend : {"1", "0", "-5"}) {
        try {
            (void)(ComputeStringInt(dividend) / ComputeStringInt("-0"));
            ADD_FAILURE() << dividend << " / 0 did not raise";
        } catch (const DivideByZeroError& error) {
            EXPECT_STREQ(error.what(), "除零错误！");
        }
    }
}

// Operands whose first quotient-digit guess is one too large even after the two-limb check, so long
// division has to add the divisor back.
TEST(ComputeStringIntTest, DivisionCorrectsAnOverestimatedQuotientDigit) {
    struct Case {
        const char* a;
        const char* b;
        const char* quotient;
    };
    // In the first row twice the divisor is 1999999999000000001461993740. It agrees with the
    // dividend down to the last nine digits and is larger only there, so a guess of 2 from the
    // leading digits looks right, while the true quotient is 1.
    const Case cases[] = {
        {"1999999999000000001000000001", "999999999500000000730996870", "1"},
        {"245869315500000000999999999833010254", "500000000000000002999999998", "491738630"},
        {"500000000999999999000000000616928197", "1000000001999999999", "499999999999999999"},
        {"3000000002999999998499999999", "2000000001999999999", "1499999999"},
        {"500000001000000000127539064000000001747984451", "500000001000000000588645854", "999999999999999999"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ((ComputeStringInt(c.a) / ComputeStringInt(c.b)).Body(), c.quotient) << c.a << " / " << c.b;
        // Checks the expected quotient itself against GMP, so a mistake in the table can be told
        // from a wrong division.
        EXPECT_EQ(mpz_class(mpz_class(c.a) / mpz_class(c.b)).get_str(), c.quotient);
    }
}

TEST(ComputeStringIntTest, AgreesWithGmpOnRandomOperands) {
    test::RandomDecimal random(20240611);
    for (int i = 0; i < 3000; ++i) {
        const int maxDigits = random.uniform(1, 300);
        const std::string a = random.signedDigits(maxDigits);
        // About one pair in ten is equal, because independent long numbers would hardly ever meet;
        // this reaches a zero difference, a quotient of 1 and the equality check. Otherwise b has
        // at most maxDigits digits.
        const std::string b = random.uniform(0, 9) == 0 ? a : random.signedDigits(random.uniform(1, maxDigits));
        const ComputeStringInt x(a);
        const ComputeStringInt y(b);
        const mpz_class gx(a);
        const mpz_class gy(b);
        SCOPED_TRACE(a + " , " + b);
        // GMP's operators return expression objects, so the result is wrapped in mpz_class before
        // its text is read.
        EXPECT_EQ((x + y).Body(), mpz_class(gx + gy).get_str());
        EXPECT_EQ((x - y).Body(), mpz_class(gx - gy).get_str());
        EXPECT_EQ((x * y).Body(), mpz_class(gx * gy).get_str());
        // Division by zero raises in ComputeStringInt and is an error in GMP too; it has its own
        // test above.
        if (gy != 0) {
            EXPECT_EQ((x / y).Body(), mpz_class(gx / gy).get_str());
        }
        EXPECT_EQ(x > y, gx > gy);
        EXPECT_EQ(x < y, gx < gy);
        EXPECT_EQ(x == y, gx == gy);
    }
}

// Sums and differences of operands around the length that still fits a machine word, where one side may take the
// word path and the other the digit path: carries into a 19th digit, borrows across zero, signs mixed.
TEST(ComputeStringIntTest, SumsAroundTheMachineWordAgreeWithGmp) {
    // The largest value with 18 digits; adding 1 gives 10^18, the first with 19.
    const std::string nines(18, '9');
    // Two of the values 5 * 10^17 also add up to 10^18, and the two 19-digit texts starting with
    // 922 are the limits of a signed 64-bit integer.
    const std::string edges[] = {"0",
                                 "1",
                                 nines,
                                 "-" + nines,
                                 "1" + std::string(17, '0'),
                                 "1" + std::string(18, '0'),
                                 "-1" + std::string(18, '0'),
                                 "9223372036854775807",
                                 "-9223372036854775808",
                                 "5" + std::string(17, '0'),
                                 "-5" + std::string(17, '0') + "1"};
    test::RandomDecimal random(1818);
    std::vector<std::string> operands(std::begin(edges), std::end(edges));
    for (int i = 0; i < 60; ++i) operands.push_back(random.signedDigits(random.uniform(16, 20)));
    // The 11 edges and 60 random operands are paired in both orders and with themselves, 71 * 71 =
    // 5041 pairs, so a difference of zero is included.
    for (const std::string& a : operands) {
        for (const std::string& b : operands) {
            const mpz_class ga(a), gb(b);
            EXPECT_EQ((ComputeStringInt(a) + ComputeStringInt(b)).Body(), mpz_class(ga + gb).get_str())
                << a << " + " << b;
            EXPECT_EQ((ComputeStringInt(a) - ComputeStringInt(b)).Body(), mpz_class(ga - gb).get_str())
                << a << " - " << b;
        }
    }
}

// Operands long enough for the split multiplication and the reciprocal division, balanced and lopsided, and
// divisors of nines and zeros that put the reciprocal's estimate at its edge.
TEST(ComputeStringIntTest, LongOperandsAgreeWithGmp) {
    test::RandomDecimal random(7100);
    for (int i = 0; i < 120; ++i) {
        const int digits = random.uniform(300, 6000);
        const std::string a = random.signedDigits(digits);
        // The second operand may be as short as an eighth of the chosen length, which gives the
        // lopsided pairs.
        const std::string b = random.signedDigits(random.uniform(digits / 8, digits));
        const ComputeStringInt x(a);
        const ComputeStringInt y(b);
        const mpz_class gx(a);
        const mpz_class gy(b);
        // The trace shows lengths and the case number, since the operands can run to thousands of
        // digits.
        SCOPED_TRACE(std::to_string(a.size()) + " and " + std::to_string(b.size()) + " digits, case " +
                     std::to_string(i));
        EXPECT_EQ((x * y).Body(), mpz_class(gx * gy).get_str());
        if (gy != 0) {
            EXPECT_EQ((x / y).Body(), mpz_class(gx / gy).get_str());
        }
    }
    for (const std::size_t length : {400u, 1000u, 3000u}) {
        const std::string nines(length, '9');
        const std::string power = "1" + std::string(length, '0');
        // With n nines doubled the dividend is 10^2n - 1. Dividing by n nines leaves no remainder
        // and gives 10^n + 1, as 9999 / 99 = 101; dividing by 10^n gives n nines with the largest
        // possible remainder, as 9999 / 100 = 99 with 99 left.
        const std::string dividend = nines + nines;
        for (const std::string& divisor : {nines, power, nines.substr(0, length / 2) + "1"}) {
            EXPECT_EQ((ComputeStringInt(dividend) / ComputeStringInt(divisor)).Body(),
                      mpz_class(mpz_class(dividend) / mpz_class(divisor)).get_str())
                << length << " digits";
        }
    }
}

// Divisions around the sizes where the method changes (dividends held on the stack, recursive division of long
// quotients, long quotients taken in blocks) with divisors whose top limbs stress the digit estimates and
// dividends whose remainders sit at the edges.
TEST(ComputeStringIntTest, DivisionAgreesWithGmpAroundItsCutOvers) {
    struct Size {
        int dividendDigits;
        int divisorDigits;
    };
    // Several pairs differ by a few digits to step across a limit: 279, 288 and 297 over 144 leave
    // 135, 144 and 153 digits, and 1062, 1080 and 1098 over half their length leave 531, 540 and
    // 549. The largest pair leaves 15300.
    const Size sizes[] = {{30, 18},     {279, 27},    {279, 144},    {288, 144},   {297, 144},  {297, 270},
                          {575, 18},    {1062, 531},  {1080, 540},   {1098, 549},  {1350, 810}, {2700, 450},
                          {2700, 1350}, {6300, 2700}, {10800, 5400}, {18000, 2700}};
    test::RandomDecimal random(31337);
    const auto randomText = [&random](int digits) {
        // The first digit is 1 to 9, which keeps the number at the wanted length and stops GMP
        // from reading a leading zero as octal.
        std::string text(1, static_cast<char>('1' + random.uniform(0, 8)));
        while (text.size() < static_cast<std::size_t>(digits)) {
            text += static_cast<char>('0' + random.uniform(0, 9));
        }
        return text;
    };
    // Needs at least 9 digits, because the length is unsigned and length - 9 would wrap to a huge
    // count; the smallest divisor in the table has 18. The forms starting with 5 and 4 differ by
    // one, as 5000 and 4999 do, so they stand on either side of half the range of leading digits.
    const auto divisors = [&randomText](int digits) {
        const auto length = static_cast<std::size_t>(digits);
        return std::vector<std::string>{
            randomText(digits),
            std::string(length, '9'),
            "1" + std::string(length - 1, '0'),
            "1" + std::string(length - 2, '0') + "1",
            "5" + std::string(length - 1, '0'),
            "4" + std::string(length - 1, '9'),
            "999999999" + std::string(length - 9, '0'),
        };
    };
    for (const Size& size : sizes) {
        for (const std::string& divisorText : divisors(size.divisorDigits)) {
            const mpz_class divisor(divisorText);
            const mpz_class quotientPart(randomText(size.dividendDigits - size.divisorDigits));
            // The built dividends put the remainder at its edges. With divisor 7 and quotient part
            // 3 they are 21 (3, remainder 0), 27 (3, remainder 6), 20 (2, remainder 6), 15 (2,
            // remainder 1) and 13 (1, remainder 6), so a quotient off by one in either direction
            // shows.
            const mpz_class dividends[] = {
                mpz_class(randomText(size.dividendDigits)),
                mpz_class(std::string(static_cast<std::size_t>(size.dividendDigits), '9')),
                divisor * quotientPart,
                divisor * quotientPart + divisor - 1,
                divisor * quotientPart - 1,
                mpz_class(divisor * 2 + 1),
                mpz_class(divisor * 2 - 1),
            };
            for (const mpz_class& dividend : dividends) {
                SCOPED_TRACE(std::to_string(size.dividendDigits) + " / " + std::to_string(size.divisorDigits) +
                             " digits, divisor " + divisorText.substr(0, 12) + "...");
                // Runs for 16 sizes, 7 divisors and 7 dividends, 784 divisions in all, with GMP
                // giving the expected quotient.
                EXPECT_EQ((ComputeStringInt(dividend.get_str()) / ComputeStringInt(divisorText)).Body(),
                          mpz_class(dividend / divisor).get_str());
            }
        }
    }
}

}  // namespace
}  // namespace gb

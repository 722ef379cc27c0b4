/*
 * Implements signed integers of unlimited length on top of decimal text. Construction brings text
 * into canonical form, and the operators rely on that form without checking it again. They split
 * each operand into a sign and a view of its digits, then choose by digit count between a
 * fixed-size value and DecimalMagnitude, which works on the text. Results are wrapped as
 * CanonicalBody, so they skip a second pass through Trim.
 */
#include "core/ComputeStringInt.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "core/ComputeStringFloat.h"
#include "core/DecimalMagnitude.h"
#include "core/DecimalText.h"
#include "core/DivideByZeroError.h"
#include "core/WideDecimal.h"
#include "engine/Log.h"

namespace gb {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// An optional "-" before digits without a leading zero, or "0": text taken as it stands.
bool isCanonical(std::string_view text) {
    const std::string_view digits = text.substr(text.starts_with('-') ? 1 : 0);
    // allDigits accepts empty text, so a lone "-" needs the separate empty test, which also keeps
    // front() below valid.
    if (digits.empty() || !DecimalText::allDigits(digits)) {
        return false;
    }
    // Compares the whole text, not the digits, so "-0" is turned away like "007" and goes through
    // Trim.
    return digits.front() != '0' || text == "0";
}

// The sign and digits of a value's canonical text: the whole of an integer, the integer part of a fraction.
struct IntegerText {
    bool negative = false;
    std::string_view digits;
};

// The digits are a view into body, which must outlive the result. "-12.5" gives negative and "12";
// "-0.5" gives an unsigned "0", since zero never carries a sign here.
IntegerText integerText(std::string_view body) {
    const bool negative = !body.empty() && body.front() == '-';
    const std::string_view rest = body.substr(negative ? 1 : 0);
    const std::string_view digits = rest.substr(0, rest.find('.'));
    if (digits.empty() || digits == "0") {
        return {false, "0"};
    }
    return {negative, digits};
}

// Compares magnitudes held as digit text without leading zeros.
int compareDigits(std::string_view a, std::string_view b) {
    // Without leading zeros the longer text is the larger number; character order alone would put
    // "9" above "12".
    if (a.size() != b.size()) {
        return a.size() > b.size() ? 1 : -1;
    }
    const int order = a.compare(b);
    return (order > 0) - (order < 0);
}

// Magnitudes of up to this many digits, and their sum, fit in a signed machine word.
constexpr std::size_t kWordDigits = 18;

std::int64_t wordValue(const IntegerText& x) {
    std::int64_t value = 0;
    for (const char c : x.digits) {
        value = value * 10 + (c - '0');
    }
    return x.negative ? -value : value;
}

std::string wordText(std::int64_t value) {
    // Room for a sign and 19 digits, as two 18-digit magnitudes add up to less than 2 x 10^18.
    // to_chars writes no terminator, so its end pointer sets the length.
    char buffer[kWordDigits + 2];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// x + y as canonical text: in one machine word when both fit, digit by digit otherwise.
std::string sumText(const IntegerText& x, const IntegerText& y) {
    if (x.digits.size() <= kWordDigits && y.digits.size() <= kWordDigits) {
        return wordText(wordValue(x) + wordValue(y));
    }
    if (x.negative == y.negative) {
        return DecimalMagnitude::sumText(x.digits, y.digits, x.negative);
    }
    // differenceText needs the larger magnitude first. For 1 + -1000000000000000000 the order is
    // -1, so the operands swap and y's sign is kept: -999999999999999999.
    if (compareDigits(x.digits, y.digits) >= 0) {
        return DecimalMagnitude::differenceText(x.digits, y.digits, x.negative);
    }
    return DecimalMagnitude::differenceText(y.digits, x.digits, y.negative);
}

}  // namespace

// A string_view must not be built from a null pointer, so null becomes empty text, which Trim
// turns into "0".
ComputeStringInt::ComputeStringInt(const char* numStr)
    : ComputeStringInt(numStr == nullptr ? std::string_view{} : std::string_view{numStr}) {}

ComputeStringInt::ComputeStringInt(std::string_view numStr)
    : mBody(isCanonical(numStr) ? std::string(numStr) : Trim(numStr)) {}

ComputeStringInt::ComputeStringInt(const std::string& numStr) : ComputeStringInt(std::string_view{numStr}) {}

const ComputeStringInt& ComputeStringInt::Zero() {
    static const ComputeStringInt zero;
    return zero;
}

int ComputeStringInt::Length() const {
    return static_cast<int>(mBody.size()) - (mBody.starts_with('-') ? 1 : 0);
}

int ComputeStringInt::operator[](int i) const {
    const std::size_t position = static_cast<std::size_t>(i) + (mBody.starts_with('-') ? 1 : 0);
    // A negative i wraps in the cast above, so it is refused before mBody is read. The digit test
    // also refuses the "." of a fraction.
    if (i < 0 || position >= mBody.size() || !isDigit(mBody[position])) {
        Log::warning("ComputeStringInt: no digit at position " + std::to_string(i) + " of " + mBody);
        return 0;
    }
    return mBody[position] - '0';
}

bool ComputeStringInt::IsPositive() const {
    return !integerText(mBody).negative;
}

ComputeStringInt ComputeStringInt::Absolute() const {
    if (mBody.starts_with('-')) {
        return ComputeStringInt(CanonicalBody{mBody.substr(1)});
    }
    return *this;
}

ComputeStringFloat ComputeStringInt::ToComputeStringFloat() const {
    return ComputeStringFloat(mBody);
}

std::string ComputeStringInt::Trim(std::string_view numStr) {
    return DecimalText::canonical(numStr, DecimalText::Kind::Integer);
}

bool operator>(const ComputeStringInt& a, const ComputeStringInt& b) {
    const IntegerText x = integerText(a.mBody);
    const IntegerText y = integerText(b.mBody);
    if (x.negative != y.negative) {
        return y.negative;
    }
    const int order = compareDigits(x.digits, y.digits);
    // For two negatives the smaller magnitude is the greater value: -3 > -12 compares "3" with
    // "12", gets -1 and is true.
    return x.negative ? order < 0 : order > 0;
}

ComputeStringInt operator+(const ComputeStringInt& a, const ComputeStringInt& b) {
    return ComputeStringInt(ComputeStringInt::CanonicalBody{sumText(integerText(a.mBody), integerText(b.mBody))});
}

ComputeStringInt operator-(const ComputeStringInt& a, const ComputeStringInt& b) {
    IntegerText y = integerText(b.mBody);
    // Turns a - b into a + (-b) by flipping only the local flag; b is untouched and zero stays
    // unsigned.
    y.negative = !y.negative && y.digits != "0";
    return ComputeStringInt(ComputeStringInt::CanonicalBody{sumText(integerText(a.mBody), y)});
}

ComputeStringInt operator*(const ComputeStringInt& a, const ComputeStringInt& b) {
    // integerText would cut a fraction off, so such products go through ComputeStringFloat, and
    // the result's text may itself hold a ".".
    if (a.mBody.find('.') != std::string::npos || b.mBody.find('.') != std::string::npos) {
        const ComputeStringFloat exact = ComputeStringFloat(a.mBody) * ComputeStringFloat(b.mBody);
        return ComputeStringInt(ComputeStringInt::CanonicalBody{exact.Body()});
    }
    const IntegerText x = integerText(a.mBody);
    const IntegerText y = integerText(b.mBody);
    const bool negative = x.negative != y.negative;
    // A product has at most as many digits as both factors together (99 * 99 = 9801, four digits),
    // so its size is bounded before multiplying.
    if (x.digits.size() + y.digits.size() <= WideDecimal::kMaxDigits) {
        const WideDecimal::Value product = WideDecimal::parse(x.digits) * WideDecimal::parse(y.digits);
        return ComputeStringInt(ComputeStringInt::CanonicalBody{WideDecimal::text(product, negative)});
    }
    return ComputeStringInt(
        ComputeStringInt::CanonicalBody{DecimalMagnitude::productText(x.digits, y.digits, negative)});
}

ComputeStringInt operator/(const ComputeStringInt& a, const ComputeStringInt& b) {
    const IntegerText x = integerText(a.mBody);
    const IntegerText y = integerText(b.mBody);
    // Tests the integer part, so a divisor of 0.5 throws too. quotientText below requires a
    // divisor other than zero.
    if (y.digits == "0") {
        throw DivideByZeroError();
    }
    const bool negative = x.negative != y.negative;
    // A quotient is never longer than its dividend, so each length is tested on its own. The sign
    // is added after dividing magnitudes, which truncates toward zero: -7 / 2 gives 3, then -3.
    if (x.digits.size() <= WideDecimal::kMaxDigits && y.digits.size() <= WideDecimal::kMaxDigits) {
        const WideDecimal::Value quotient = WideDecimal::parse(x.digits) / WideDecimal::parse(y.digits);
        return ComputeStringInt(ComputeStringInt::CanonicalBody{WideDecimal::text(quotient, negative)});
    }
    return ComputeStringInt(
        ComputeStringInt::CanonicalBody{DecimalMagnitude::quotientText(x.digits, y.digits, negative)});
}

}  // namespace gb

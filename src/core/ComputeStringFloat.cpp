/*
 * Does fractional arithmetic on decimal text by handing the digits to ComputeStringInt.
 * Construction brings the text to canonical form and derives from it the point's position and the
 * bare digits, which IntPart() and FloatPart() then cut apart. Products and quotients drop the
 * points, work on whole numbers and put the point back through placePoint(), whose result passes
 * through the constructor again and so becomes canonical too. Machine factors are first written
 * out as plain decimal text.
 */
#include "core/ComputeStringFloat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "core/DecimalText.h"

namespace gb {
namespace {

// The value as an integer scaled by 10^fractionDigits: -0.05 -> {"-005", 2}.
struct Unscaled {
    std::string digits;
    std::size_t fractionDigits = 0;
};

Unscaled unscaled(const std::string& body) {
    const auto point = body.find('.');
    if (point == std::string::npos) {
        return {body, 0};
    }
    return {body.substr(0, point) + body.substr(point + 1), body.size() - point - 1};
}

// Puts the point before the last fractionDigits digits of an integer's text: ("-5", 2) -> "-0.05".
ComputeStringFloat placePoint(const std::string& integer, std::size_t fractionDigits) {
    const bool negative = integer.starts_with('-');
    std::string digits = integer.substr(negative ? 1 : 0);
    // At least one digit has to stay before the point, hence the + 1: "5" with two fraction digits
    // becomes "005" and then "0.05".
    if (digits.size() <= fractionDigits) {
        digits.insert(0, fractionDigits + 1 - digits.size(), '0');
    }
    digits.insert(digits.size() - fractionDigits, 1, '.');
    return ComputeStringFloat((negative ? "-" : "") + digits);
}

// The shortest decimal text that reads back as the factor, written out without exponent: 1.15f -> "1.15",
// 1e-05f -> "0.00001", 1e20f -> "100000000000000000000". Infinity and NaN keep their names.
template <typename T>
std::string factorText(T factor) {
    std::array<char, 64> buffer{};
    // Scientific form always has one digit before the point, so the exponent alone tells where the
    // point belongs: 12.5 is written as 1.25e+01.
    const auto written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), factor, std::chars_format::scientific);
    const std::string_view text(buffer.data(), written.ptr);
    const auto e = text.find('e');
    // Only infinity and NaN come without an exponent.
    if (e == std::string_view::npos) {
        return std::string(text);
    }
    const bool negative = text.starts_with('-');
    std::string digits(text.substr(negative ? 1 : 0, e - (negative ? 1 : 0)));
    std::erase(digits, '.');
    std::string_view exponentText = text.substr(e + 1);
    // from_chars accepts a minus sign but no plus, so "+20" would leave the exponent at 0.
    if (exponentText.starts_with('+')) {
        exponentText.remove_prefix(1);
    }
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    // The number of digits before the point. 1e-05 gives -4, so four zeros follow "0."; 1e20 gives
    // 21, so twenty zeros are appended to "1"; 1.25e+01 gives 2 and "125" becomes "12.5".
    const int integerLength = exponent + 1;
    if (integerLength <= 0) {
        digits.insert(0, "0." + std::string(static_cast<std::size_t>(-integerLength), '0'));
    } else if (static_cast<std::size_t>(integerLength) >= digits.size()) {
        digits.append(static_cast<std::size_t>(integerLength) - digits.size(), '0');
    } else {
        digits.insert(static_cast<std::size_t>(integerLength), 1, '.');
    }
    return (negative ? "-" : "") + digits;
}

}  // namespace

// A string_view must not be built from a null pointer, so null is turned into empty text first.
ComputeStringFloat::ComputeStringFloat(const char* body)
    : ComputeStringFloat(body == nullptr ? std::string_view{} : std::string_view{body}) {}

ComputeStringFloat::ComputeStringFloat(const std::string& body) : ComputeStringFloat(std::string_view{body}) {}

// The other text constructors end up here. The base is initialised first, so Body() already holds
// the canonical text when the two derived fields are computed from it.
ComputeStringFloat::ComputeStringFloat(std::string_view body) : ComputeStringInt(CanonicalBody{Trim(body)}) {
    const std::string& text = Body();
    const auto significant = text.find_first_of("123456789");
    // Skips the sign and leading zeros. Zero has no significant digit and starts at 0, which gives
    // "0" a point position of 1.
    const auto first = significant == std::string::npos ? 0 : significant;
    const auto point = text.find('.');
    const auto signedFirst = static_cast<std::int64_t>(first);
    if (point == std::string::npos) {
        mDotIndex = static_cast<std::int64_t>(text.size()) - signedFirst;
    } else {
        const auto signedPoint = static_cast<std::int64_t>(point);
        // When the first significant digit lies behind the point, the point itself was counted in
        // the distance and is taken out again: "0.05" has its point at 1 and the 5 at 3, so 1 - 3
        // + 1 = -1.
        mDotIndex = signedPoint - signedFirst + (first > point ? 1 : 0);
    }
    mBodyNoDotNoSignal = text.substr(first);
    std::erase(mBodyNoDotNoSignal, '.');
}

std::string ComputeStringFloat::IntPart() const {
    if (mDotIndex <= 0) {
        return "0";
    }
    return mBodyNoDotNoSignal.substr(0, static_cast<std::size_t>(mDotIndex));
}

std::string ComputeStringFloat::FloatPart() const {
    const auto length = static_cast<std::int64_t>(mBodyNoDotNoSignal.size());
    if (mDotIndex >= length) {
        return "0";
    }
    if (mDotIndex >= 0) {
        return mBodyNoDotNoSignal.substr(static_cast<std::size_t>(mDotIndex));
    }
    // A negative position counts the zeros between the point and the first significant digit,
    // which the bare digits lack: -1 with "5" gives "05".
    return std::string(static_cast<std::size_t>(-mDotIndex), '0') + mBodyNoDotNoSignal;
}

int ComputeStringFloat::FloatPartLength() const {
    const std::string part = FloatPart();
    // "0" can only mean that there is no fraction, since canonical fraction digits do not end in
    // 0.
    return part == "0" ? 0 : static_cast<int>(part.size());
}

std::string ComputeStringFloat::Trim(std::string_view numStr) {
    return DecimalText::canonical(numStr, DecimalText::Kind::Fraction);
}

ComputeStringFloat operator*(const ComputeStringFloat& a, const ComputeStringFloat& b) {
    const Unscaled x = unscaled(a.Body());
    const Unscaled y = unscaled(b.Body());
    const ComputeStringInt product = ComputeStringInt(x.digits) * ComputeStringInt(y.digits);
    // Scales add up under multiplication: -0.05 * 1.2 is -5 * 12 = -60 with 2 + 1 fraction digits,
    // giving "-0.060" and, once canonical, "-0.06".
    return placePoint(product.Body(), x.fractionDigits + y.fractionDigits);
}

ComputeStringFloat operator/(const ComputeStringFloat& a, const ComputeStringFloat& b) {
    Unscaled x = unscaled(a.Body());
    Unscaled y = unscaled(b.Body());
    // Both sides are brought to the same scale, which then cancels out; the extra zeros on the
    // dividend become the quotient's fraction digits. For 1 / 0.4 this divides 10 followed by 50
    // zeros by 4, and placing the point 50 digits from the end gives 2.5. Taking the larger scale
    // also keeps the unsigned differences below from wrapping.
    const std::size_t common = std::max(x.fractionDigits, y.fractionDigits);
    x.digits.append(common - x.fractionDigits + ComputeStringFloat::DividResaultPrecision, '0');
    y.digits.append(common - y.fractionDigits, '0');
    const ComputeStringInt quotient = ComputeStringInt(x.digits) / ComputeStringInt(y.digits);
    return placePoint(quotient.Body(), ComputeStringFloat::DividResaultPrecision);
}

// Floats have their own overload because widening first would change the text: 1.15f as a double
// reads 1.149999976158142 instead of 1.15.
ComputeStringFloat ComputeStringFloat::FromFactor(float factor) {
    return ComputeStringFloat(factorText(factor));
}

ComputeStringFloat ComputeStringFloat::FromFactor(double factor) {
    return ComputeStringFloat(factorText(factor));
}

}  // namespace gb

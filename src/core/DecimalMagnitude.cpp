#include "core/DecimalMagnitude.h"

#include <algorithm>
#include <charconv>

#include "core/LimbDivision.h"
#include "core/LimbMath.h"

namespace gb {
namespace {

constexpr std::size_t kLimbDigits = 9;

std::uint32_t parseLimb(std::string_view digits) {
    std::uint32_t value = 0;
    for (char c : digits) {
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
    }
    return value;
}

// Drops the leading zeros of the digits after text[0], a place kept for the sign, and puts the sign in front.
void finishText(std::string& text, bool negative) {
    std::size_t first = text.find_first_not_of('0', 1);
    if (first == std::string::npos) {
        text.resize(1);  // the sign's place still holds '0'
        return;
    }
    if (negative) {
        text[--first] = '-';
    }
    text.erase(0, first);
}

}  // namespace

DecimalMagnitude::DecimalMagnitude(std::string_view digits) {
    mLimbs.reserve(digits.size() / kLimbDigits + 1);
    for (std::size_t end = digits.size(); end > 0;) {
        const std::size_t begin = end > kLimbDigits ? end - kLimbDigits : 0;
        mLimbs.push_back(parseLimb(digits.substr(begin, end - begin)));
        end = begin;
    }
    LimbMath::dropHighZeros(mLimbs);
}

DecimalMagnitude::DecimalMagnitude(Limbs limbs) : mLimbs(std::move(limbs)) {
    LimbMath::dropHighZeros(mLimbs);
}

std::string DecimalMagnitude::toText(bool negative) const {
    if (mLimbs.empty()) {
        return "0";
    }
    std::string text;
    text.reserve(1 + mLimbs.size() * kLimbDigits);
    if (negative) {
        text += '-';
    }
    char buffer[kLimbDigits];
    for (auto it = mLimbs.rbegin(); it != mLimbs.rend(); ++it) {
        const auto [end, ec] = std::to_chars(buffer, buffer + kLimbDigits, *it);
        const auto written = static_cast<std::size_t>(end - buffer);
        if (it != mLimbs.rbegin()) {
            text.append(kLimbDigits - written, '0');
        }
        text.append(buffer, written);
    }
    return text;
}

// Digit by digit: the texts are short, and parsing them into limbs would cost more than the sum itself.
template <class Column>
std::string DecimalMagnitude::combineText(std::string_view a, std::string_view b, bool negative, const Column& column) {
    const std::size_t width = std::max(a.size(), b.size());
    std::string text(width + 2, '0');  // the sign's place, a carry digit, the digits
    int carry = 0;
    for (std::size_t i = 1; i <= width; ++i) {
        const int x = i <= a.size() ? a[a.size() - i] - '0' : 0;
        const int y = i <= b.size() ? b[b.size() - i] - '0' : 0;
        text[text.size() - i] = static_cast<char>('0' + column(x, y, carry));
    }
    text[1] = static_cast<char>('0' + carry);
    finishText(text, negative);
    return text;
}

std::string DecimalMagnitude::sumText(std::string_view a, std::string_view b, bool negative) {
    return combineText(a, b, negative, [](int x, int y, int& carry) {
        const int sum = x + y + carry;
        carry = sum >= 10 ? 1 : 0;
        return sum - carry * 10;
    });
}

std::string DecimalMagnitude::differenceText(std::string_view a, std::string_view b, bool negative) {
    return combineText(a, b, negative, [](int x, int y, int& borrow) {
        const int difference = x - y - borrow;
        borrow = difference < 0 ? 1 : 0;
        return difference + borrow * 10;
    });
}

DecimalMagnitude operator*(const DecimalMagnitude& a, const DecimalMagnitude& b) {
    return DecimalMagnitude(LimbMath::multiply(a.mLimbs, b.mLimbs));
}

DecimalMagnitude operator/(const DecimalMagnitude& a, const DecimalMagnitude& b) {
    return DecimalMagnitude(LimbDivision::divide(a.mLimbs, b.mLimbs));
}

}  // namespace gb

#include "core/DecimalMagnitude.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <span>
#include <vector>

#include "core/LimbDivision.h"
#include "core/LimbMath.h"

namespace gb {
namespace {

constexpr std::size_t kLimbDigits = 9;
// Operands and products of up to this many limbs are held on the stack.
constexpr std::size_t kShortLimbs = 24;

// Eight ASCII digits, the first the most significant, combined pairwise within one word: digits to pairs
// (x 10 + next), pairs to fours (x 100), fours to the value (x 10^4).
std::uint32_t parseEight(const char* digits) {
    std::uint64_t word = 0;
    std::memcpy(&word, digits, sizeof word);
    word -= 0x3030303030303030;
    word = word * 10 + (word >> 8);
    constexpr std::uint64_t kPairs = 0x000000FF000000FF;
    constexpr std::uint64_t kHighScale = 100 + (1000000ULL << 32);
    constexpr std::uint64_t kLowScale = 1 + (10000ULL << 32);
    return static_cast<std::uint32_t>(((word & kPairs) * kHighScale + ((word >> 16) & kPairs) * kLowScale) >> 32);
}

std::uint32_t parseLimb(std::string_view digits) {
    if (digits.size() == kLimbDigits) {
        return static_cast<std::uint32_t>(digits[0] - '0') * 100'000'000 + parseEight(digits.data() + 1);
    }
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

// A magnitude's limbs parsed from digit text: on the stack when short, on the heap otherwise.
class ParsedLimbs {
public:
    explicit ParsedLimbs(std::string_view digits) {
        const std::size_t count = digits.size() / kLimbDigits + 1;
        std::span<std::uint32_t> buffer(mShort);
        if (count > mShort.size()) {
            mLong.resize(count);
            buffer = mLong;
        }
        std::size_t size = 0;
        for (std::size_t end = digits.size(); end > 0; ++size) {
            const std::size_t begin = end > kLimbDigits ? end - kLimbDigits : 0;
            buffer[size] = parseLimb(digits.substr(begin, end - begin));
            end = begin;
        }
        mLimbs = LimbMath::significant(buffer.first(size));
    }
    ParsedLimbs(const ParsedLimbs&) = delete;
    ParsedLimbs& operator=(const ParsedLimbs&) = delete;

    LimbMath::View limbs() const { return mLimbs; }

private:
    std::array<std::uint32_t, kShortLimbs> mShort{};
    std::vector<std::uint32_t> mLong;
    LimbMath::View mLimbs;
};

}  // namespace

std::string DecimalMagnitude::productText(std::string_view a, std::string_view b, bool negative) {
    const ParsedLimbs x(a);
    const ParsedLimbs y(b);
    const std::size_t size = x.limbs().size() + y.limbs().size();
    if (size <= kShortLimbs) {
        std::array<std::uint32_t, kShortLimbs> product{};
        LimbMath::multiplyInto(x.limbs(), y.limbs(), std::span(product).first(size));
        return text(std::span(product).first(size), negative);
    }
    return text(LimbMath::multiply(x.limbs(), y.limbs()), negative);
}

std::string DecimalMagnitude::quotientText(std::string_view a, std::string_view b, bool negative) {
    return text(LimbDivision::divide(ParsedLimbs(a).limbs(), ParsedLimbs(b).limbs()), negative);
}

std::string DecimalMagnitude::text(LimbMath::View limbs, bool negative) {
    limbs = LimbMath::significant(limbs);
    if (limbs.empty()) {
        return "0";
    }
    char top[kLimbDigits];
    const auto topLength = static_cast<std::size_t>(std::to_chars(top, top + kLimbDigits, limbs.back()).ptr - top);
    const std::size_t sign = negative ? 1 : 0;
    std::string text(sign + topLength + (limbs.size() - 1) * kLimbDigits, '-');
    std::copy(top, top + topLength, text.begin() + static_cast<std::ptrdiff_t>(sign));
    // The lower limbs as nine digits each, written from the right.
    char* end = text.data() + text.size();
    for (std::size_t i = 0; i + 1 < limbs.size(); ++i) {
        std::uint32_t limb = limbs[i];
        for (std::size_t digit = 0; digit < kLimbDigits; ++digit) {
            *--end = static_cast<char>('0' + limb % 10);
            limb /= 10;
        }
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

}  // namespace gb

#include "core/DecimalMagnitude.h"

#include <algorithm>
#include <charconv>

namespace gb {
namespace {

constexpr std::uint32_t kBase = 1'000'000'000;
constexpr std::size_t kLimbDigits = 9;

void dropHighZeros(std::vector<std::uint32_t>& limbs) {
    while (!limbs.empty() && limbs.back() == 0) {
        limbs.pop_back();
    }
}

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

// Multiplies the limbs by scale in place and appends the carry limb.
void scaleInPlace(std::vector<std::uint32_t>& limbs, std::uint32_t scale) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs) {
        const std::uint64_t column = std::uint64_t{limb} * scale + carry;
        limb = static_cast<std::uint32_t>(column % kBase);
        carry = column / kBase;
    }
    limbs.push_back(static_cast<std::uint32_t>(carry));
}

}  // namespace

DecimalMagnitude::DecimalMagnitude(std::string_view digits) {
    mLimbs.reserve(digits.size() / kLimbDigits + 2);  // room for the limb a division's scaling adds
    for (std::size_t end = digits.size(); end > 0;) {
        const std::size_t begin = end > kLimbDigits ? end - kLimbDigits : 0;
        mLimbs.push_back(parseLimb(digits.substr(begin, end - begin)));
        end = begin;
    }
    dropHighZeros(mLimbs);
}

DecimalMagnitude::DecimalMagnitude(Limbs limbs) : mLimbs(std::move(limbs)) {
    dropHighZeros(mLimbs);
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
    if (a.isZero() || b.isZero()) {
        return DecimalMagnitude(DecimalMagnitude::Limbs{});
    }
    // Column sums collect limb products unreduced; 18 products below 10^18 each still fit 64 bits, so carries
    // are propagated once every 18 rows.
    constexpr std::size_t kRowsPerCarry = 18;
    std::vector<std::uint64_t> columns(a.mLimbs.size() + b.mLimbs.size(), 0);
    const auto propagateCarries = [&columns] {
        std::uint64_t carry = 0;
        for (std::uint64_t& column : columns) {
            column += carry;
            carry = column / kBase;
            column %= kBase;
        }
    };
    for (std::size_t i = 0; i < a.mLimbs.size(); ++i) {
        for (std::size_t j = 0; j < b.mLimbs.size(); ++j) {
            columns[i + j] += std::uint64_t{a.mLimbs[i]} * b.mLimbs[j];
        }
        if ((i + 1) % kRowsPerCarry == 0) {
            propagateCarries();
        }
    }
    propagateCarries();
    return DecimalMagnitude(DecimalMagnitude::Limbs(columns.begin(), columns.end()));
}

DecimalMagnitude operator/(DecimalMagnitude a, const DecimalMagnitude& b) {
    if (a.mLimbs.size() < b.mLimbs.size()) {
        return DecimalMagnitude(DecimalMagnitude::Limbs{});
    }
    if (b.mLimbs.size() == 1) {
        DecimalMagnitude::divideBySmall(a.mLimbs, b.mLimbs[0]);
        return DecimalMagnitude(std::move(a.mLimbs));
    }
    return DecimalMagnitude(DecimalMagnitude::divideLong(a.mLimbs, b.mLimbs));
}

// Leaves the quotient in u.
void DecimalMagnitude::divideBySmall(Limbs& u, std::uint32_t v) {
    std::uint64_t remainder = 0;
    for (std::size_t i = u.size(); i-- > 0;) {
        const std::uint64_t current = remainder * kBase + u[i];
        u[i] = static_cast<std::uint32_t>(current / v);
        remainder = current % v;
    }
}

// Schoolbook long division on normalised operands (Knuth, TAOCP vol. 2, 4.3.1, algorithm D). Requires v to have
// at least two limbs and u at least as many as v; u is left holding the scaled remainder.
DecimalMagnitude::Limbs DecimalMagnitude::divideLong(Limbs& u, const Limbs& v) {
    const std::size_t n = v.size();
    const std::size_t m = u.size() - n;
    const std::uint32_t scale = kBase / (v.back() + 1);
    Limbs& un = u;
    scaleInPlace(un, scale);
    Limbs vn;
    vn.reserve(n + 1);
    vn.assign(v.begin(), v.end());
    scaleInPlace(vn, scale);
    vn.pop_back();  // the scale never carries out of the divisor's top limb

    Limbs quotient(m + 1, 0);
    const std::uint64_t top = vn[n - 1];
    const std::uint64_t next = vn[n - 2];
    for (std::size_t j = m + 1; j-- > 0;) {
        const std::uint64_t numerator = std::uint64_t{un[j + n]} * kBase + un[j + n - 1];
        std::uint64_t qhat = numerator / top;
        std::uint64_t rhat = numerator % top;
        while (qhat >= kBase || qhat * next > rhat * kBase + un[j + n - 2]) {
            --qhat;
            rhat += top;
            if (rhat >= kBase) {
                break;
            }
        }

        std::int64_t borrow = 0;
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i <= n; ++i) {
            const std::uint64_t product = (i < n ? qhat * vn[i] : 0) + carry;
            carry = product / kBase;
            std::int64_t column = std::int64_t{un[i + j]} - static_cast<std::int64_t>(product % kBase) - borrow;
            borrow = column < 0 ? 1 : 0;
            un[i + j] = static_cast<std::uint32_t>(column + borrow * kBase);
        }
        if (borrow != 0) {
            --qhat;
            std::uint32_t addCarry = 0;
            for (std::size_t i = 0; i <= n; ++i) {
                const std::uint32_t column = un[i + j] + (i < n ? vn[i] : 0) + addCarry;
                addCarry = column >= kBase ? 1 : 0;
                un[i + j] = column - addCarry * kBase;
            }
        }
        quotient[j] = static_cast<std::uint32_t>(qhat);
    }
    return quotient;
}

}  // namespace gb

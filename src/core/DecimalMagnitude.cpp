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

}  // namespace

DecimalMagnitude::DecimalMagnitude(std::string_view digits) {
    mLimbs.reserve(digits.size() / kLimbDigits + 1);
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

std::string DecimalMagnitude::toDigits() const {
    if (mLimbs.empty()) {
        return "0";
    }
    std::string text;
    text.reserve(mLimbs.size() * kLimbDigits);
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

DecimalMagnitude operator+(const DecimalMagnitude& a, const DecimalMagnitude& b) {
    const auto& longer = a.mLimbs.size() >= b.mLimbs.size() ? a.mLimbs : b.mLimbs;
    const auto& shorter = a.mLimbs.size() >= b.mLimbs.size() ? b.mLimbs : a.mLimbs;
    DecimalMagnitude::Limbs sum(longer.size() + 1, 0);
    std::uint32_t carry = 0;
    for (std::size_t i = 0; i < longer.size(); ++i) {
        std::uint32_t column = longer[i] + carry + (i < shorter.size() ? shorter[i] : 0);
        carry = column >= kBase ? 1 : 0;
        sum[i] = column - carry * kBase;
    }
    sum[longer.size()] = carry;
    return DecimalMagnitude(std::move(sum));
}

DecimalMagnitude operator-(const DecimalMagnitude& a, const DecimalMagnitude& b) {
    DecimalMagnitude::Limbs difference(a.mLimbs);
    std::uint32_t borrow = 0;
    for (std::size_t i = 0; i < difference.size() && (borrow != 0 || i < b.mLimbs.size()); ++i) {
        const std::uint32_t subtrahend = (i < b.mLimbs.size() ? b.mLimbs[i] : 0) + borrow;
        borrow = difference[i] < subtrahend ? 1 : 0;
        difference[i] = difference[i] + borrow * kBase - subtrahend;
    }
    return DecimalMagnitude(std::move(difference));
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

DecimalMagnitude operator/(const DecimalMagnitude& a, const DecimalMagnitude& b) {
    if (a.mLimbs.size() < b.mLimbs.size()) {
        return DecimalMagnitude(DecimalMagnitude::Limbs{});
    }
    if (b.mLimbs.size() == 1) {
        return DecimalMagnitude(DecimalMagnitude::divideBySmall(a.mLimbs, b.mLimbs[0]));
    }
    return DecimalMagnitude(DecimalMagnitude::divideLong(a.mLimbs, b.mLimbs));
}

DecimalMagnitude::Limbs DecimalMagnitude::divideBySmall(const Limbs& u, std::uint32_t v) {
    Limbs quotient(u.size(), 0);
    std::uint64_t remainder = 0;
    for (std::size_t i = u.size(); i-- > 0;) {
        const std::uint64_t current = remainder * kBase + u[i];
        quotient[i] = static_cast<std::uint32_t>(current / v);
        remainder = current % v;
    }
    return quotient;
}

// Schoolbook long division on normalised operands (Knuth, TAOCP vol. 2, 4.3.1, algorithm D).
// Requires v to have at least two limbs and u at least as many as v.
DecimalMagnitude::Limbs DecimalMagnitude::divideLong(const Limbs& u, const Limbs& v) {
    const std::size_t n = v.size();
    const std::size_t m = u.size() - n;
    const std::uint32_t scale = kBase / (v.back() + 1);
    const auto scaled = [scale](const Limbs& limbs) {
        Limbs result(limbs.size() + 1, 0);
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < limbs.size(); ++i) {
            const std::uint64_t column = std::uint64_t{limbs[i]} * scale + carry;
            result[i] = static_cast<std::uint32_t>(column % kBase);
            carry = column / kBase;
        }
        result.back() = static_cast<std::uint32_t>(carry);
        return result;
    };
    Limbs un = scaled(u);
    Limbs vn = scaled(v);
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

#include "core/LimbDivision.h"

#include <algorithm>

namespace gb {
namespace {

using Limbs = LimbMath::Limbs;
using View = LimbMath::View;
constexpr std::uint32_t kBase = LimbMath::kBase;
// A quotient or divisor shorter than this many limbs is found by long division.
constexpr std::size_t kNewtonLimbs = 300;
// A reciprocal of this many limbs or fewer comes from one long division.
constexpr std::size_t kExactReciprocalLimbs = 16;
constexpr std::uint32_t kOne[] = {1};

// 10^(9k): a one followed by k zero limbs.
Limbs power(std::size_t k) {
    Limbs value(k + 1, 0);
    value[k] = 1;
    return value;
}

// Multiplies the limbs by scale in place and appends the carry limb.
void scaleInPlace(Limbs& limbs, std::uint32_t scale) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs) {
        const std::uint64_t column = std::uint64_t{limb} * scale + carry;
        limb = static_cast<std::uint32_t>(column % kBase);
        carry = column / kBase;
    }
    limbs.push_back(static_cast<std::uint32_t>(carry));
}

// u[0..n] -= qhat * v[0..n) (v taken as n limbs and a zero); true when the result went below zero, in which
// case u holds it plus B^(n+1). The products' high and low halves are split apart from the borrow, so the only
// chain from limb to limb is the borrow itself.
bool multiplySubtract(std::uint32_t* u, const Limbs& v, std::uint64_t qhat) {
    std::uint32_t previousHigh = 0;
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i <= v.size(); ++i) {
        const std::uint64_t product = i < v.size() ? qhat * v[i] : 0;
        const auto high = static_cast<std::uint32_t>(product / kBase);
        const auto low = static_cast<std::uint32_t>(product - std::uint64_t{high} * kBase);
        const std::int64_t column = std::int64_t{u[i]} - low - previousHigh - borrow;
        borrow = (column < 0 ? 1 : 0) + (column < -std::int64_t{kBase} ? 1 : 0);
        u[i] = static_cast<std::uint32_t>(column + borrow * kBase);
        previousHigh = high;
    }
    return borrow != 0;
}

}  // namespace

Limbs LimbDivision::divide(View u, View v) {
    u = LimbMath::significant(u);
    v = LimbMath::significant(v);
    if (LimbMath::compare(u, v) < 0) {
        return {};
    }
    if (v.size() == 1) {
        return divideBySmall(u, v[0]);
    }
    if (std::min(u.size() - v.size() + 1, v.size()) < kNewtonLimbs) {
        return divideLong(u, v);
    }
    return divideByReciprocal(u, v);
}

Limbs LimbDivision::divideBySmall(View u, std::uint32_t v) {
    Limbs quotient(u.begin(), u.end());
    std::uint64_t remainder = 0;
    for (std::size_t i = quotient.size(); i-- > 0;) {
        const std::uint64_t current = remainder * kBase + quotient[i];
        quotient[i] = static_cast<std::uint32_t>(current / v);
        remainder = current % v;
    }
    LimbMath::dropHighZeros(quotient);
    return quotient;
}

// Schoolbook long division on normalised operands (Knuth, TAOCP vol. 2, 4.3.1, algorithm D).
Limbs LimbDivision::divideLong(View u, View v) {
    const std::size_t n = v.size();
    const std::size_t m = u.size() - n;
    const std::uint32_t scale = kBase / (v.back() + 1);
    Limbs un;
    un.reserve(u.size() + 1);
    un.assign(u.begin(), u.end());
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
        if (multiplySubtract(un.data() + j, vn, qhat)) {
            --qhat;
            std::uint32_t carry = 0;
            for (std::size_t i = 0; i <= n; ++i) {
                const std::uint32_t column = un[i + j] + (i < n ? vn[i] : 0) + carry;
                carry = column >= kBase ? 1 : 0;
                un[i + j] = column - carry * kBase;
            }
        }
        quotient[j] = static_cast<std::uint32_t>(qhat);
    }
    LimbMath::dropHighZeros(quotient);
    return quotient;
}

Limbs LimbDivision::exactReciprocal(View x, std::size_t k) {
    const Limbs numerator = power(k);
    return x.size() == 1 ? divideBySmall(numerator, x[0]) : divideLong(numerator, x);
}

// With y = B^k / x and r = y - e below it, one Newton step r + r (B^k - x r) / B^k = y - e^2 / y stays below y
// and doubles the correct limbs; the first r comes from the same step at half the precision.
Limbs LimbDivision::reciprocal(View x, std::size_t k) {
    const std::size_t h = x.size();
    const std::size_t precision = k - h + 1;
    if (h > precision + 1) {
        // Limbs of x beyond the precision only move the result by less than one: round x up and drop them.
        const std::size_t dropped = h - (precision + 1);
        Limbs top(x.begin() + static_cast<std::ptrdiff_t>(dropped), x.end());
        top.push_back(0);
        LimbMath::addShifted(top, kOne, 0);
        LimbMath::dropHighZeros(top);
        return reciprocal(top, k - dropped);
    }
    if (precision <= kExactReciprocalLimbs) {
        return exactReciprocal(x, k);
    }
    const std::size_t shift = precision - (precision / 2 + 2);
    const Limbs start = reciprocal(x, k - shift);
    Limbs error = power(k - shift);
    LimbMath::subtract(error, LimbMath::multiply(x, start));
    const Limbs correction = LimbMath::multiply(start, error);
    Limbs result(shift + start.size() + 1, 0);
    std::copy(start.begin(), start.end(), result.begin() + static_cast<std::ptrdiff_t>(shift));
    const std::size_t cut = k - 2 * shift;
    if (correction.size() > cut) {
        LimbMath::addShifted(result, View(correction).subspan(cut), 0);
    }
    LimbMath::dropHighZeros(result);
    return result;
}

// q = u r / B^m is at most a few units below the quotient; the remainder's check brings it up.
Limbs LimbDivision::divideByReciprocal(View u, View v) {
    const std::size_t m = u.size();
    const Limbs scaled = LimbMath::multiply(u, reciprocal(v, m));
    Limbs quotient(scaled.begin() + static_cast<std::ptrdiff_t>(std::min(m, scaled.size())), scaled.end());
    quotient.push_back(0);
    Limbs remainder(u.begin(), u.end());
    LimbMath::subtract(remainder, LimbMath::multiply(quotient, v));
    while (LimbMath::compare(remainder, v) >= 0) {
        LimbMath::subtract(remainder, v);
        LimbMath::addShifted(quotient, kOne, 0);
    }
    LimbMath::dropHighZeros(quotient);
    return quotient;
}

}  // namespace gb

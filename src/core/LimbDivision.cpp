#include "core/LimbDivision.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace gb {
namespace {

using Limbs = LimbMath::Limbs;
using View = LimbMath::View;
constexpr std::uint32_t kBase = LimbMath::kBase;
// A quotient shorter than this many limbs is found by long division.
constexpr std::size_t kRecursiveLimbs = 60;
// Dividends shorter than this many limbs are divided in buffers on the stack.
constexpr std::size_t kStackLimbs = 32;
constexpr std::uint32_t kOne[] = {1};

// x * scale into out, x.size() + 1 limbs.
template <class T>
void scaleInto(View x, std::uint32_t scale, std::span<T> out) {
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const std::uint64_t column = std::uint64_t{x[i]} * scale + carry;
        out[i] = static_cast<T>(column % kBase);
        carry = column / kBase;
    }
    out[x.size()] = static_cast<T>(carry);
}

// Remainder limbs of the long division: signed and allowed to run far outside [0, B) between settlings.
using Wide = std::vector<std::int64_t>;
// Rows subtracted between two settlings. A row adds at most (B + 10^5) * (B - 1) to a limb's magnitude, a
// settled limb stays below B + 10^10 and a scaled dividend limb not yet settled below B^2, so nine rows
// still fit 63 bits.
constexpr std::size_t kRowsPerSettle = 8;

// w[0..n) -= digit * v (or += for a negative digit), limb by limb without carries; |digit| < 2^32.
void subtractRow(std::int64_t* w, View v, std::int64_t digit) {
    const auto factor = static_cast<std::uint32_t>(digit < 0 ? -digit : digit);
    if (digit >= 0) {
        for (std::size_t i = 0; i < v.size(); ++i) {
            w[i] -= static_cast<std::int64_t>(std::uint64_t{factor} * v[i]);
        }
    } else {
        for (std::size_t i = 0; i < v.size(); ++i) {
            w[i] += static_cast<std::int64_t>(std::uint64_t{factor} * v[i]);
        }
    }
}

// Brings w[0..count) back below B in magnitude, carrying into w[1..count]; the value is unchanged.
void settle(std::int64_t* w, std::size_t count) {
    for (std::size_t i = count; i-- > 0;) {
        const std::int64_t carry = w[i] / kBase;
        w[i] -= carry * kBase;
        w[i + 1] += carry;
    }
}

// As settle, leaving w[0..count) in [0, B).
void settleExactly(std::int64_t* w, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        std::int64_t carry = w[i] / kBase;
        w[i] -= carry * kBase;
        if (w[i] < 0) {
            w[i] += kBase;
            --carry;
        }
        w[i + 1] += carry;
    }
}

// Quotient digits in about [-10^5, B + 10^5] carried into base-B limbs, with a limb for the last carry; their
// value is positive.
Limbs carryDigits(std::span<const std::int64_t> digits) {
    Limbs limbs(digits.size() + 1, 0);
    std::int64_t carry = 0;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        std::int64_t column = digits[i] + carry;
        carry = column / kBase;
        column -= carry * kBase;
        if (column < 0) {
            column += kBase;
            --carry;
        }
        limbs[i] = static_cast<std::uint32_t>(column);
    }
    limbs.back() = static_cast<std::uint32_t>(carry);
    return limbs;
}

// Long division (Knuth, TAOCP vol. 2, 4.3.1, algorithm D) in place: w holds the dividend (limbs below B^2, not
// necessarily settled) and a zero limb above it, v is normalised. Leaves the quotient's digits in w[n..] (signed: see
// carryDigits) and the remainder in w[0..n). Each digit is estimated in floating point from the remainder's three top
// limbs. The remainder's limbs are signed and settled only every few rows, so a row is a plain multiply-subtract the
// compiler vectorises. An estimate may be one too large or too small; the remainder then lies just outside [0, v) and
// the next digit comes out just below 0 or just above B - 1, so only the last remainder needs a correction.
void longDivision(std::span<std::int64_t> remainder, View v) {
    const std::size_t n = v.size();
    const std::size_t m = remainder.size() - 1 - n;
    constexpr double kLimb = kBase;
    const double top = (v[n - 1] * kLimb + v[n - 2]) * kLimb + (n > 2 ? v[n - 3] : 0);
    const double inverse = kLimb / top;
    for (std::size_t j = m + 1; j-- > 0;) {
        std::int64_t* w = remainder.data() + j;
        const double estimate = ((static_cast<double>(w[n]) * kLimb + static_cast<double>(w[n - 1])) * kLimb +
                                 static_cast<double>(w[n - 2])) *
                                inverse;
        auto digit = static_cast<std::int64_t>(estimate);  // toward zero, then down: the floor
        digit -= static_cast<double>(digit) > estimate ? 1 : 0;
        subtractRow(w, v, digit);
        // The top two limbs' value is within about 10^10 of the remainder's top limb: fold it down. The
        // product may pass 63 bits on its own, so the sum is taken modulo 2^64.
        w[n - 1] =
            static_cast<std::int64_t>(static_cast<std::uint64_t>(w[n - 1]) + static_cast<std::uint64_t>(w[n]) * kBase);
        w[n] = digit;  // the limb is done with: digit j goes in its place
        if ((m - j) % kRowsPerSettle == kRowsPerSettle - 1) {
            settle(w, n - 1);
        }
    }
    std::int64_t* w = remainder.data();
    settleExactly(w, n - 1);
    if (w[n - 1] < 0) {
        // Just below zero: one divisor back.
        subtractRow(w, v, -1);
        settleExactly(w, n - 1);
        --w[n];
    } else if (!std::lexicographical_compare(std::reverse_iterator(w + n), std::reverse_iterator(w), v.rbegin(),
                                             v.rend())) {
        // At least v: one divisor more.
        subtractRow(w, v, 1);
        settleExactly(w, n - 1);
        ++w[n];
    }
}

// high * B^shift + low.
Limbs joined(View high, View low, std::size_t shift) {
    high = LimbMath::significant(high);
    low = LimbMath::significant(low);
    Limbs out(std::max(shift + high.size(), low.size()), 0);
    std::copy(low.begin(), low.end(), out.begin());
    std::copy(high.begin(), high.end(), out.begin() + static_cast<std::ptrdiff_t>(shift));
    return out;
}

// t -= q * low * B^shift, where low is the divisor's lowest limbs: while that would go below zero, the divisor
// times B^shift goes back into t and the quotient q one down.
void subtractProduct(Limbs& t, Limbs& q, View low, View divisor, std::size_t shift) {
    const Limbs product = LimbMath::multiply(q, low);
    t.resize(std::max({t.size(), product.size() + shift, divisor.size() + shift}) + 1, 0);
    while (LimbMath::compare(View(t).subspan(shift), product) < 0) {
        LimbMath::addShifted(t, divisor, shift);
        LimbMath::subtract(q, kOne);
    }
    LimbMath::subtract(std::span(t).subspan(shift), product);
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
    // Both scaled so the divisor's top limb is at least B / 2; the quotient stays the same.
    const std::uint32_t scale = kBase / (v.back() + 1);
    if (u.size() < kStackLimbs) {
        std::array<std::uint32_t, kStackLimbs> vn;
        scaleInto(v, scale, std::span<std::uint32_t>(vn));
        // The dividend's limbs scaled but not settled: long division settles them with its rows.
        std::array<std::int64_t, kStackLimbs> w;
        const std::span<std::int64_t> dividend = std::span(w).first(u.size() + 1);
        for (std::size_t i = 0; i < u.size(); ++i) {
            dividend[i] = std::int64_t{u[i]} * scale;
        }
        dividend[u.size()] = 0;
        longDivision(dividend, View(vn).first(v.size()));
        Limbs quotient = carryDigits(dividend.subspan(v.size()));
        LimbMath::dropHighZeros(quotient);
        return quotient;
    }
    Limbs vn(v.size() + 1);
    scaleInto(v, scale, std::span<std::uint32_t>(vn));
    vn.pop_back();  // the scale never carries out of the divisor's top limb
    Limbs un(u.size() + 1);
    scaleInto(u, scale, std::span<std::uint32_t>(un));
    LimbMath::dropHighZeros(un);

    // un < B^(n + m - 1) <= vn * B^m; a long quotient in blocks of at most n limbs from the top, each block a
    // division of the last remainder and the next limbs by vn.
    const std::size_t n = vn.size();
    const std::size_t m = un.size() - n + 1;
    if (m <= n) {
        Limbs quotient = std::move(divideNormalised(un, vn, m).quotient);
        LimbMath::dropHighZeros(quotient);
        return quotient;
    }
    Limbs quotient(m, 0);
    Limbs remainder(un.begin() + static_cast<std::ptrdiff_t>(m), un.end());
    for (std::size_t position = m; position > 0;) {
        const std::size_t block = (position - 1) % n + 1;
        position -= block;
        const auto first = un.begin() + static_cast<std::ptrdiff_t>(position);
        Limbs part(first, first + static_cast<std::ptrdiff_t>(block));
        part.insert(part.end(), remainder.begin(), remainder.end());
        Result result = divideNormalised(part, vn, block);
        const View digits = LimbMath::significant(result.quotient);
        std::copy(digits.begin(), digits.end(), quotient.begin() + static_cast<std::ptrdiff_t>(position));
        remainder = std::move(result.remainder);
    }
    LimbMath::dropHighZeros(quotient);
    return quotient;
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

LimbDivision::Result LimbDivision::divideNormalised(View u, View v, std::size_t m) {
    u = LimbMath::significant(u);
    if (LimbMath::compare(u, v) < 0) {
        return {{}, Limbs(u.begin(), u.end())};
    }
    return m < kRecursiveLimbs ? divideLong(u, v) : divideRecursive(u, v, m);
}

LimbDivision::Result LimbDivision::divideLong(View u, View v) {
    Wide w(u.size() + 1, 0);
    std::copy(u.begin(), u.end(), w.begin());
    longDivision(w, v);
    const auto n = static_cast<std::ptrdiff_t>(v.size());
    return {carryDigits(std::span(w).subspan(v.size())), Limbs(w.begin(), w.begin() + n)};
}

// Recursive division (Burnikel and Ziegler; Brent and Zimmermann, Modern Computer Arithmetic, 1.4.3): the
// quotient's high half from the dividend's top by the divisor's top, corrected by the product with the
// divisor's low limbs, then the low half the same way from what is left.
LimbDivision::Result LimbDivision::divideRecursive(View u, View v, std::size_t m) {
    const std::size_t k = m / 2;
    const View low = v.first(k);
    const View high = v.subspan(k);
    Result upper = divideNormalised(u.size() > 2 * k ? u.subspan(2 * k) : View{}, high, m - k);
    Limbs rest = joined(upper.remainder, u.first(std::min(u.size(), 2 * k)), 2 * k);
    subtractProduct(rest, upper.quotient, low, v, k);
    Result lower = divideNormalised(View(rest).subspan(k), high, k);
    Limbs remainder = joined(lower.remainder, View(rest).first(k), k);
    subtractProduct(remainder, lower.quotient, low, v, 0);

    const View lowDigits = LimbMath::significant(lower.quotient);
    Limbs quotient(k + upper.quotient.size(), 0);
    std::copy(lowDigits.begin(), lowDigits.end(), quotient.begin());
    std::copy(upper.quotient.begin(), upper.quotient.end(), quotient.begin() + static_cast<std::ptrdiff_t>(k));
    return {std::move(quotient), std::move(remainder)};
}

}  // namespace gb

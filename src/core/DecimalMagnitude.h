#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gb {

// A non-negative integer of any size in base-10^9 limbs: the machine-word form the decimal big numbers
// compute on. Converts from and to plain decimal digit text.
class DecimalMagnitude {
public:
    // `digits` holds ASCII digits only (no sign); leading zeros are allowed.
    explicit DecimalMagnitude(std::string_view digits);

    bool isZero() const { return mLimbs.empty(); }
    // Decimal digits without leading zeros; "0" for zero.
    std::string toDigits() const;

    friend DecimalMagnitude operator+(const DecimalMagnitude& a, const DecimalMagnitude& b);
    // Requires a >= b.
    friend DecimalMagnitude operator-(const DecimalMagnitude& a, const DecimalMagnitude& b);
    friend DecimalMagnitude operator*(const DecimalMagnitude& a, const DecimalMagnitude& b);
    // Truncating quotient; requires b != 0.
    friend DecimalMagnitude operator/(const DecimalMagnitude& a, const DecimalMagnitude& b);

private:
    using Limbs = std::vector<std::uint32_t>;

    explicit DecimalMagnitude(Limbs limbs);
    static Limbs divideBySmall(const Limbs& u, std::uint32_t v);
    static Limbs divideLong(const Limbs& u, const Limbs& v);

    Limbs mLimbs;  // least significant first, no high zero limb; empty for zero
};

}  // namespace gb

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gb {

// A non-negative integer of any size in base-10^9 limbs: the machine-word form the decimal big numbers
// compute on. Converts from and to plain decimal digit text. Digit text here holds ASCII digits only (no sign);
// leading zeros are allowed.
class DecimalMagnitude {
public:
    explicit DecimalMagnitude(std::string_view digits);

    bool isZero() const { return mLimbs.empty(); }
    // Decimal digits without leading zeros, "-" in front when negative and not zero; "0" for zero.
    std::string toText(bool negative = false) const;

    // Sum and difference straight from digit text to text as toText gives it, in one allocation.
    static std::string sumText(std::string_view a, std::string_view b, bool negative);
    // Requires a >= b.
    static std::string differenceText(std::string_view a, std::string_view b, bool negative);

    friend DecimalMagnitude operator*(const DecimalMagnitude& a, const DecimalMagnitude& b);
    // Truncating quotient; requires b != 0.
    friend DecimalMagnitude operator/(const DecimalMagnitude& a, const DecimalMagnitude& b);

private:
    using Limbs = std::vector<std::uint32_t>;

    explicit DecimalMagnitude(Limbs limbs);
    // Combines the digits column by column from the right; `column` takes two digits and the carry (updating it)
    // and gives the result digit.
    template <class Column>
    static std::string combineText(std::string_view a, std::string_view b, bool negative, const Column& column);

    Limbs mLimbs;  // least significant first, no high zero limb; empty for zero
};

}  // namespace gb

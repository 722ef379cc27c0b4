#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/LimbMath.h"

namespace gb {

// Arithmetic on magnitudes given as decimal digit text (ASCII digits only, no sign; leading zeros allowed),
// computed in the base-10^9 limbs of LimbMath and written back as canonical text: digits without leading
// zeros, "-" in front when negative and not zero, "0" for zero.
class DecimalMagnitude {
public:
    // Sum and difference straight from digit text to text, in one allocation.
    static std::string sumText(std::string_view a, std::string_view b, bool negative);
    // Requires a >= b.
    static std::string differenceText(std::string_view a, std::string_view b, bool negative);
    static std::string productText(std::string_view a, std::string_view b, bool negative);
    // Truncating quotient; requires b != 0.
    static std::string quotientText(std::string_view a, std::string_view b, bool negative);

private:
    static std::string text(LimbMath::View limbs, bool negative);
    // Combines the digits column by column from the right; `column` takes two digits and the carry (updating it)
    // and gives the result digit.
    template <class Column>
    static std::string combineText(std::string_view a, std::string_view b, bool negative, const Column& column);
};

}  // namespace gb

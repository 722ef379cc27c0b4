#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gb {

// Magnitudes of up to 38 decimal digits computed in one 128-bit machine integer: the quick path of the
// big-number product and quotient for values that fit.
class WideDecimal {
public:
    __extension__ using Value = unsigned __int128;

    static constexpr std::size_t kMaxDigits = 38;

    // The digits' value; requires at most kMaxDigits ASCII digits.
    static Value parse(std::string_view digits);
    // Canonical text, "-" in front when negative and not zero.
    static std::string text(Value value, bool negative);
};

}  // namespace gb

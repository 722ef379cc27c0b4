#pragma once

#include <string>
#include <string_view>

namespace gb {

// Canonicalises the decimal text of the big-number types. Surrounding white space and one leading "+" or "-"
// are allowed around one or more ASCII digits (with one "." among them for a fraction). Leading zeros,
// trailing fraction zeros, a "+" and the sign of zero are dropped.
class DecimalText {
public:
    enum class Kind { Integer, Fraction };

    // The canonical text, "0" for empty text, and "0" with a warning for text that is not a number of the kind.
    static std::string canonical(std::string_view text, Kind kind);
    // True when every character is an ASCII digit (also for empty text).
    static bool allDigits(std::string_view text);
};

}  // namespace gb

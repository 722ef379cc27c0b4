#pragma once

#include <string>

namespace gb {

// The integer part of a decimal text times a single-precision factor, (ComputeStringFloat(text) * factor).IntPart(),
// remembered for the last texts and factors asked for: prices and damage are scaled by the same few factors many
// times a second. A bounded table, so a long session keeps no more than it did at its start.
class ScaledIntPart {
public:
    static std::string Of(const std::string& text, float factor);
};

}  // namespace gb

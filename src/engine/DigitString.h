#pragma once

#include <algorithm>
#include <string_view>

namespace gb {

// Texts made of decimal digits only, as stored counts and ids are.
class DigitString {
public:
    // Whether the text is not empty and every character is one of 0 to 9.
    static bool matches(std::string_view text) {
        return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    }
};

}  // namespace gb

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gb {

// UTF-8 text by code points.
class Utf8 {
public:
    // Length in bytes of the well-formed sequence at the start of text, or 0 when it is malformed.
    static size_t sequenceLength(std::string_view text);
    // The code point of the well-formed sequence at the start of text; 0 when it is malformed or empty.
    static char32_t codePoint(std::string_view text);
    // The text without malformed bytes.
    static std::string sanitized(std::string_view text);
    // Code points of well-formed text.
    static size_t length(std::string_view text);
    // Removes the last code point; false when the text is empty.
    static bool popBack(std::string& text);
    // The first count code points.
    static std::string_view prefix(std::string_view text, size_t count);
    // Whether the code point starting at text is drawn full width (CJK, kana, hangul, full-width forms).
    static bool isWide(std::string_view sequence);
};

}  // namespace gb

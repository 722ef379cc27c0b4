#pragma once

#include <string>

namespace gb {

// A label that a picture shows wrongly.
struct TextProblem {
    enum class Kind {
        Overflow,     // glyphs drawn outside the label's rectangle
        Empty,        // a shown label without text
        Placeholder,  // a shown label with "???" or an unfilled format slot such as "{0}"
        Glyph,        // a character the font has no glyph for (drawn as a box)
    };
    Kind kind;
    std::string path;    // the label's object, from its scene root ("Canvas/Common/TafangShop/Title")
    std::string text;    // what the label holds
    std::string detail;  // sizes and settings, for overflows; the characters without a glyph

    static const char* kindName(Kind kind);
};

}  // namespace gb

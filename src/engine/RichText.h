#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"

namespace gb {

// The colour tags of a label's text: <color=#RRGGBB>...</color> or <color=#RRGGBBAA>...</color>, nestable.
// Markup that is not understood (an unknown tag, a malformed colour, a tag left open or closed without an
// opening one) stays in the text as written and is named in the fault.
class RichText {
public:
    struct Run {
        std::string text;
        std::optional<Color> color;  // nullopt: the label's own colour
        bool operator==(const Run&) const = default;
    };
    struct Parsed {
        std::string plain;      // the text as shown, without the tags understood
        std::vector<Run> runs;  // the shown text in order, adjacent runs of one colour joined
        std::string fault;      // the first markup not understood; empty when there is none
    };

    static Parsed parse(std::string_view text);
    // Whether the text may hold tags (a "<"); texts without one are shown as they stand.
    static bool mayHoldTags(std::string_view text) { return text.find('<') != std::string_view::npos; }
};

}  // namespace gb

#pragma once

#include <optional>
#include <string_view>

#include "engine/Vec2.h"

namespace gb {

// The natural size of an SVG picture, read from its root element without drawing it: width and height in
// user units (plain numbers or "px"), else the viewBox's size. Nothing when neither is there or readable.
class SvgSize {
public:
    static std::optional<Vec2> parse(std::string_view svg);
    // The nine-slice border the root element declares in `data-slice` (user units); nothing when it declares
    // none or no positive number.
    static std::optional<float> slice(std::string_view svg);
};

}  // namespace gb

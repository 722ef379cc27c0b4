#pragma once

#include <optional>
#include <string>

#include "engine/Affine2.h"
#include "engine/Color.h"
#include "engine/FrameStyle.h"
#include "engine/Rect.h"
#include "engine/Sprite.h"

namespace gb {

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

enum class FillMethod { Horizontal, Vertical, Radial };

// One thing to draw: a sprite, a solid rectangle, a rounded rectangle (drawn from the frame art of its style) or a
// text in a local rectangle, placed in the world by toWorld. Recorded by draw(); the front end turns it into pixels.
struct DrawCommand {
    enum class Kind { Sprite, Text };
    Kind kind = Kind::Sprite;
    Affine2 toWorld;
    Rect rect;
    Color color;
    int order = 0;  // drawn in ascending order; ties keep hierarchy order

    const Sprite* sprite = nullptr;        // null: a solid rectangle
    float cornerRadius = 0;                // rectangle without a sprite, in local units
    FrameStyle frame = FrameStyle::Panel;  // rounded rectangle
    bool flipX = false;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;

    std::string text;
    float fontSize = 32;
    TextAlignment alignment = TextAlignment::MiddleCenter;
    bool wrap = true;
    bool bold = false;

    std::optional<Rect> clipWorld;  // world rectangle outside which nothing shows (scroll views)
};

}  // namespace gb

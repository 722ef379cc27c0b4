#pragma once

#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Rect.h"

namespace gb {

// One filled shape of a sprite, in the sprite's unit square (0..1 on both axes, y up).
struct SpriteShape {
    enum class Kind { Rect, RoundRect, Ellipse, Polygon };
    Kind kind = Kind::Rect;
    Rect area{0, 0, 1, 1};      // Rect, RoundRect, Ellipse
    float cornerRadius = 0.1f;  // RoundRect, as a fraction of the smaller side
    std::vector<Vec2> points;   // Polygon, convex, counter-clockwise
    Color color;
};

// A picture drawn from shapes (art made by code); size is its natural size in pixels (canvas units).
struct Sprite {
    std::string name;
    Vec2 size{100, 100};
    std::vector<SpriteShape> shapes;
};

}  // namespace gb

#pragma once

#include <filesystem>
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

    static SpriteShape of(Kind kind, Rect area, Color color, float cornerRadius = 0.3f) {
        return {kind, area, cornerRadius, {}, color};
    }
    static SpriteShape rect(Rect area, Color color) { return of(Kind::Rect, area, color, 0); }
    static SpriteShape roundRect(Rect area, float cornerRadius, Color color) {
        return of(Kind::RoundRect, area, color, cornerRadius);
    }
    static SpriteShape ellipse(Rect area, Color color) { return of(Kind::Ellipse, area, color, 0); }
    static SpriteShape polygon(std::vector<Vec2> points, Color color) {
        return {Kind::Polygon, {}, 0, std::move(points), color};
    }
};

// A picture: an SVG art file when `file` is set, otherwise drawn from shapes; size is its natural size in pixels
// (canvas units).
struct Sprite {
    std::string name;
    Vec2 size{100, 100};
    std::vector<SpriteShape> shapes;
    std::filesystem::path file{};
};

}  // namespace gb

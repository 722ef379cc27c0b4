#pragma once

#include <vector>

#include "engine/DrawCommand.h"
#include "engine/Rect.h"
#include "engine/Sprite.h"
#include "engine/Vec2.h"

namespace gb {

// Outlines of sprite shapes as convex polygons in the unit square (y up), and their clipping to a fill amount.
class ShapeGeometry {
public:
    using Polygon = std::vector<Vec2>;

    // The shape's outline; localSize (the drawn rectangle's size) keeps rounded corners circular.
    static Polygon outline(const SpriteShape& shape, Vec2 localSize, int segments);
    // A rectangle with corners of radius (rx, ry) in unit-square units.
    static Polygon roundRect(const Rect& area, Vec2 radius, int segmentsPerCorner);
    static Polygon ellipse(const Rect& area, int segments);
    // Mirrors the polygon about the unit square's vertical centre line (keeps it counter-clockwise).
    static Polygon flippedX(const Polygon& polygon);
    // The convex pieces of the polygon inside the filled part of the unit square: Horizontal from the left,
    // Vertical from the bottom, Radial clockwise from the bottom around the centre.
    static std::vector<Polygon> clipToFill(const Polygon& polygon, FillMethod method, float amount);
    // The part of the polygon where dot(p - point, normal) >= 0.
    static Polygon clipHalfPlane(const Polygon& polygon, Vec2 point, Vec2 normal);
};

}  // namespace gb

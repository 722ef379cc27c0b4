#pragma once

#include <vector>

#include "engine/DrawCommand.h"
#include "engine/Vec2.h"

namespace gb {

// Convex polygons in the unit square (y up) clipped to the part a fill amount shows.
class ShapeGeometry {
public:
    using Polygon = std::vector<Vec2>;

    // The convex pieces of the polygon inside the filled part of the unit square: Horizontal from the left,
    // Vertical from the bottom, Radial clockwise from the bottom around the centre.
    static std::vector<Polygon> clipToFill(const Polygon& polygon, FillMethod method, float amount);
    // The part of the polygon where dot(p - point, normal) >= 0.
    static Polygon clipHalfPlane(const Polygon& polygon, Vec2 point, Vec2 normal);
};

}  // namespace gb

#pragma once

#include "engine/Rect.h"
#include "engine/Vec2.h"

namespace gb {

// A collider's shape in world units: a box under its object's transform (a parallelogram, given by its centre
// and the world vectors from the centre to the middles of two adjacent edges) or a circle. Touching counts as
// overlapping.
struct WorldShape {
    enum class Kind { Box, Circle };

    Kind kind = Kind::Box;
    Vec2 center;
    Vec2 halfX;        // Box
    Vec2 halfY;        // Box
    float radius = 0;  // Circle

    static WorldShape box(Vec2 center, Vec2 halfX, Vec2 halfY) { return {Kind::Box, center, halfX, halfY, 0}; }
    static WorldShape circle(Vec2 center, float radius) { return {Kind::Circle, center, {}, {}, radius}; }

    // The smallest axis-aligned rectangle holding the shape.
    Rect bounds() const;
    bool overlaps(const WorldShape& other) const;
};

}  // namespace gb

/*
 * Tests boxes and circles for overlap and computes their axis-aligned bounds. A box is a centre
 * with two half-edge vectors, so it may be rotated; overlaps picks the test by the two kinds.
 * Shapes that just touch count as overlapping.
 */
#include "engine/WorldShape.h"

#include <cmath>
#include <initializer_list>

namespace gb {
namespace {

Vec2 perpendicular(Vec2 v) {
    return {-v.y, v.x};
}

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Half the length of the box's shadow on the axis (scaled by the axis' length).
float projectedRadius(const WorldShape& box, Vec2 axis) {
    return std::fabs(box.halfX.dot(axis)) + std::fabs(box.halfY.dot(axis));
}

// Separating axes: the edge normals of both boxes.
bool boxesOverlap(const WorldShape& a, const WorldShape& b) {
    // Axes need no normalising, as both sides of the comparison scale with their length. Unit
    // half-edges and centres 3 apart along x give 3 > 1 + 1: separated.
    const Vec2 between = b.center - a.center;
    for (Vec2 axis : {perpendicular(a.halfX), perpendicular(a.halfY), perpendicular(b.halfX), perpendicular(b.halfY)})
        if (std::fabs(between.dot(axis)) > projectedRadius(a, axis) + projectedRadius(b, axis)) return false;
    return true;
}

float distanceSquaredToSegment(Vec2 p, Vec2 from, Vec2 to) {
    Vec2 edge = to - from;
    float lengthSquared = edge.dot(edge);
    // Clamped to stay on the segment; one of zero length uses its start, avoiding a division by
    // zero.
    float t = lengthSquared > 0 ? std::fmax(0.0f, std::fmin(1.0f, (p - from).dot(edge) / lengthSquared)) : 0.0f;
    Vec2 offset = p - (from + edge * t);
    return offset.dot(offset);
}

// The circle's centre lies inside the box, or an edge passes within the radius.
bool boxCircleOverlap(const WorldShape& box, const WorldShape& circle) {
    const Vec2 d = circle.center - box.center;
    const float det = cross(box.halfX, box.halfY);
    if (det != 0) {
        // Solves d = s * halfX + t * halfY. With halfX (2, 0), halfY (0, 1) and d (1, 0.5), det is
        // 2 and s and t are both 0.5: inside. A flat box has det 0 and relies on the edge test.
        float s = cross(d, box.halfY) / det;
        float t = cross(box.halfX, d) / det;
        if (std::fabs(s) <= 1 && std::fabs(t) <= 1) return true;
    }
    // Listed around the outline, so neighbours form edges; another order would test diagonals.
    const Vec2 corners[4] = {box.center - box.halfX - box.halfY, box.center + box.halfX - box.halfY,
                             box.center + box.halfX + box.halfY, box.center - box.halfX + box.halfY};
    const float r2 = circle.radius * circle.radius;
    for (int i = 0; i < 4; ++i)
        if (distanceSquaredToSegment(circle.center, corners[i], corners[(i + 1) % 4]) <= r2) return true;
    return false;
}

bool circlesOverlap(const WorldShape& a, const WorldShape& b) {
    Vec2 d = b.center - a.center;
    float reach = a.radius + b.radius;
    // Squares avoid a root: radii 2 and 3 with offset (3, 4) give 25 <= 25, an overlap.
    return d.dot(d) <= reach * reach;
}

}  // namespace

Rect WorldShape::bounds() const {
    // Absolute values add up the reach of both half-edges: (1, 1) and (-1, 1) give an extent of
    // (2, 2).
    Vec2 extent = kind == Kind::Circle
                      ? Vec2{radius, radius}
                      : Vec2{std::fabs(halfX.x) + std::fabs(halfY.x), std::fabs(halfX.y) + std::fabs(halfY.y)};
    return Rect::fromMinMax(center - extent, center + extent);
}

bool WorldShape::overlaps(const WorldShape& other) const {
    if (kind == Kind::Box && other.kind == Kind::Box) return boxesOverlap(*this, other);
    if (kind == Kind::Circle && other.kind == Kind::Circle) return circlesOverlap(*this, other);
    // The kinds differ here, and boxCircleOverlap takes the box first.
    return kind == Kind::Box ? boxCircleOverlap(*this, other) : boxCircleOverlap(other, *this);
}

}  // namespace gb

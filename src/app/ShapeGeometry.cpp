/*
 * Cuts a convex polygon down to the part of the unit square that a fill amount covers. A straight
 * fill takes one half-plane cut. A radial fill is split into wedges of at most a quarter turn,
 * because a larger sector need not be convex, and the polygon is cut by each wedge's three edges
 * in turn.
 */
#include "app/ShapeGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gb {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

Vec2 onEllipse(Vec2 center, Vec2 radius, float angle) {
    return {center.x + radius.x * std::cos(angle), center.y + radius.y * std::sin(angle)};
}

// Triangle (center, far along a0, far along a1) covering the unit square's sector a0 -> a1 (|a1 - a0| <= 90°).
std::vector<Vec2> wedge(float a0, float a1) {
    // At radius 2 the far edge of a quarter-turn wedge lies 2 * cos 45° = 1.41 from the centre,
    // beyond the square's corners at 0.71.
    const Vec2 c{0.5f, 0.5f};
    return {c, onEllipse(c, {2, 2}, a0), onEllipse(c, {2, 2}, a1)};
}

ShapeGeometry::Polygon clipConvex(ShapeGeometry::Polygon polygon, const std::vector<Vec2>& clip) {
    float area = 0;
    for (size_t i = 0; i < clip.size(); ++i) {
        Vec2 a = clip[i], b = clip[(i + 1) % clip.size()];
        area += a.x * b.y - b.x * a.y;
    }
    // The sign of the area gives the winding, so the edge normals below point inward either way;
    // the radial wedges run clockwise and come out negative.
    const float side = area >= 0 ? 1.0f : -1.0f;
    for (size_t i = 0; i < clip.size() && !polygon.empty(); ++i) {
        Vec2 edge = clip[(i + 1) % clip.size()] - clip[i];
        polygon = ShapeGeometry::clipHalfPlane(polygon, clip[i], Vec2{-edge.y, edge.x} * side);
    }
    return polygon;
}

}  // namespace

std::vector<ShapeGeometry::Polygon> ShapeGeometry::clipToFill(const Polygon& polygon, FillMethod method, float amount) {
    if (amount >= 1) return {polygon};
    if (amount <= 0) return {};
    switch (method) {
        case FillMethod::Horizontal:
            return {clipHalfPlane(polygon, {amount, 0}, {-1, 0})};
        case FillMethod::Vertical:
            return {clipHalfPlane(polygon, {0, amount}, {0, -1})};
        case FillMethod::Radial: {
            std::vector<Polygon> pieces;
            // With y up, clockwise means falling angles: amount 0.375 ends at -225°, giving wedges
            // from -90° to -180° and from -180° to -225°.
            const float start = -kPi / 2, end = start - amount * 2 * kPi;
            for (float a = start; a > end; a -= kPi / 2) {
                Polygon piece = clipConvex(polygon, wedge(a, std::max(a - kPi / 2, end)));
                if (piece.size() >= 3) pieces.push_back(std::move(piece));
            }
            return pieces;
        }
    }
    return {};
}

ShapeGeometry::Polygon ShapeGeometry::clipHalfPlane(const Polygon& polygon, Vec2 point, Vec2 normal) {
    Polygon out;
    for (size_t i = 0; i < polygon.size(); ++i) {
        Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        float da = (a - point).dot(normal), db = (b - point).dot(normal);
        if (da >= 0) out.push_back(a);
        // The signs differ here, so da - db is not zero; da = 3 and db = -1 put the new corner
        // 0.75 of the way to b.
        if ((da >= 0) != (db >= 0)) out.push_back(Vec2::lerp(a, b, da / (da - db)));
    }
    return out;
}

}  // namespace gb

/*
 * Rectangle arithmetic in which the edges belong to the rectangle, for points and for overlaps
 * alike.
 */
#pragma once

#include "engine/Vec2.h"

namespace gb {

// An axis-aligned rectangle given by its lower-left corner and size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    constexpr bool overlaps(const Rect& o) const {
        // Touching counts: x from 0 to 10 and x from 10 to 15 meet because 10 <= 10.
        return x <= o.x + o.width && o.x <= x + width && y <= o.y + o.height && o.y <= y + height;
    }
    // Expects lo not to exceed hi on either axis; otherwise the size turns negative and contains()
    // matches no point.
    static constexpr Rect fromMinMax(Vec2 lo, Vec2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace gb

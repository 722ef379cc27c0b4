/*
 * Value arithmetic on pairs of floats: the compound operators reuse the plain ones, and
 * normalized() and distance() both rest on length().
 */
#pragma once

#include <cmath>

namespace gb {

// A 2D vector of world, canvas or screen units.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // Does not check s: zero gives infinities or NaN.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr Vec2& operator*=(float s) { return *this = *this * s; }
    // Exact comparison per component, with no tolerance for rounding.
    constexpr bool operator==(const Vec2&) const = default;

    // Component-wise product.
    constexpr Vec2 scaled(Vec2 o) const { return {x * o.x, y * o.y}; }
    constexpr float dot(Vec2 o) const { return x * o.x + y * o.y; }
    float length() const { return std::sqrt(x * x + y * y); }
    Vec2 normalized() const {
        float len = length();
        // A length of 1e-9 or less gives the zero vector instead of dividing by almost nothing;
        // {3, 4} has length 5 and gives {0.6, 0.8}.
        return len > 1e-9f ? *this / len : Vec2{};
    }
    static float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
    // t is not clamped: from 0 to 10, 0.5 gives 5 and 1.5 gives 15.
    static constexpr Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

}  // namespace gb

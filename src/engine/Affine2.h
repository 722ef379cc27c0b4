#pragma once

#include <cmath>
#include <numbers>

#include "engine/Vec2.h"

namespace gb {

// A 2D affine map: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2 trs(Vec2 t, float degrees, Vec2 s) {
        // Unrotated objects are the common case; sin(+-0) is +-0, so the zero's sign is kept.
        if (degrees == 0) return {s.x, degrees * s.x, -degrees * s.y, s.y, t.x, t.y};
        float rad = degrees * std::numbers::pi_v<float> / 180.0f;
        float cs = std::cos(rad), sn = std::sin(rad);
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
    }
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Affine2 inverse() const {
        float det = a * d - b * c;
        if (std::fabs(det) < 1e-12f) return {};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // Rotation of the x axis in degrees.
    float rotationDegrees() const { return std::atan2(b, a) * 180.0f / std::numbers::pi_v<float>; }
    Vec2 scale() const { return {std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)}; }
};

}  // namespace gb

/*
 * Gives the circle's shape in world units and keeps negative and NaN radii out.
 */
#include "engine/CircleCollider2D.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"

namespace gb {

void CircleCollider2D::setRadius(float radius) {
    // NaN fails the comparison too, so the negated form catches it along with negative values.
    if (!(radius >= 0)) {
        Log::warning("CircleCollider2D on '" + gameObject().name() + "': radius " + std::to_string(radius) +
                     " is not a length; using 0");
        radius = 0;
    }
    mRadius = radius;
}

WorldShape CircleCollider2D::worldShape() const {
    const Affine2 toWorld = transform().localToWorld();
    const Vec2 scale = toWorld.scale();
    // A radius of 0.5 under a scale of (2, 3) becomes 1.5.
    return WorldShape::circle(toWorld.apply(offset()), mRadius * std::max(scale.x, scale.y));
}

}  // namespace gb

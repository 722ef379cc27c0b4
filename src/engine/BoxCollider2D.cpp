/*
 * Derives the box from the set size or, until there is one, from the object's rectangle.
 */
#include "engine/BoxCollider2D.h"

#include "engine/RectTransform.h"

namespace gb {

Vec2 BoxCollider2D::size() const {
    const RectTransform* rt = rectTransform();
    return mSizeSet || !rt ? mSize : rt->size();
}

WorldShape BoxCollider2D::worldShape() const {
    const RectTransform* rt = rectTransform();
    const Vec2 center = offset() + (mSizeSet || !rt ? Vec2{} : rt->rect().center());
    const Vec2 half = size() * 0.5f;
    const Affine2 toWorld = transform().localToWorld();
    // The half extents are transformed as vectors, so they follow rotation and scale but not the
    // object's position.
    return WorldShape::box(toWorld.apply(center), toWorld.applyVector({half.x, 0}), toWorld.applyVector({0, half.y}));
}

}  // namespace gb

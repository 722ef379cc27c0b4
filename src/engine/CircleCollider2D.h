#pragma once

#include "engine/Collider2D.h"

namespace gb {

// A circle centred on the offset; the radius is in the object's own units and grows with the larger of its
// world scale's two axes.
class CircleCollider2D : public Collider2D {
public:
    float radius() const { return mRadius; }
    void setRadius(float radius);

    WorldShape worldShape() const override;

private:
    float mRadius = 0.5f;
};

}  // namespace gb

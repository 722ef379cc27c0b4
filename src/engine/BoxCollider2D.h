#pragma once

#include "engine/Collider2D.h"

namespace gb {

// A box centred on the offset, in the object's own units. On an interface object the box covers the object's
// rectangle (plus the offset) until a size is set.
class BoxCollider2D : public Collider2D {
public:
    Vec2 size() const;
    void setSize(Vec2 size) { mSize = size, mSizeSet = true; }

    WorldShape worldShape() const override;

private:
    Vec2 mSize{1, 1};
    bool mSizeSet = false;
};

}  // namespace gb

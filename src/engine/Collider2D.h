#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Vec2.h"
#include "engine/WorldShape.h"

namespace gb {

// Base of the 2D contact shapes. The shape follows its object's world transform (position, rotation and
// scale, through every parent), so it works on world objects and on interface objects under a canvas alike.
// While enabled on an object active in a loaded scene it is registered with Physics2D, which reports contacts
// of pairs where at least one side is a trigger.
class Collider2D : public Component {
public:
    // Shift of the shape's centre, in the object's own units.
    Vec2 offset() const { return mOffset; }
    void setOffset(Vec2 offset) { mOffset = offset; }
    bool isTrigger() const { return mIsTrigger; }
    void setIsTrigger(bool isTrigger) { mIsTrigger = isTrigger; }

    // The shape in world units for the object's current placement.
    virtual WorldShape worldShape() const = 0;

    // Identity in the contact bookkeeping, given on the first enable (0 before).
    std::uint64_t contactId() const { return mContactId; }

    void onEnable() final;
    void onDisable() final;

private:
    friend class Physics2D;

    Vec2 mOffset;
    bool mIsTrigger = false;
    std::uint64_t mContactId = 0;
};

}  // namespace gb

#pragma once

#include <cstdint>

#include "engine/Affine2.h"
#include "engine/Component.h"
#include "engine/Vec2.h"

namespace gb {

enum class Space { Self, World };

// Placement of a world object relative to its parent: position, rotation (degrees about the screen normal)
// and scale. The world matrix and rotation are kept until this object's or an ancestor's local values or
// parent, or any rectangle, change.
class Transform : public Component {
public:
    Vec2 localPosition() const { return computeLocalPosition(); }
    void setLocalPosition(Vec2 p) { assignLocalPosition(p), markWorldStale(); }
    float localRotation() const { return mLocalRotation; }
    void setLocalRotation(float degrees) { mLocalRotation = degrees, markWorldStale(); }
    Vec2 localScale() const { return mLocalScale; }
    void setLocalScale(Vec2 s) { mLocalScale = s, markWorldStale(); }
    void setLocalScale(float s) { setLocalScale({s, s}); }

    Vec2 position() const;
    void setPosition(Vec2 world);
    float rotation() const;
    void setRotation(float worldDegrees);
    Vec2 lossyScale() const { return localToWorld().scale(); }

    // Moves along the object's own axes (Self) or the world axes.
    void translate(Vec2 delta, Space space = Space::Self);
    void rotate(float degrees) { setLocalRotation(mLocalRotation + degrees); }
    // World direction of the object's local +y and +x axes.
    Vec2 up() const;
    Vec2 right() const;

    Affine2 localMatrix() const { return Affine2::trs(computeLocalPosition(), mLocalRotation, mLocalScale); }
    Affine2 localToWorld() const { return world().matrix; }
    Affine2 worldToLocal() const { return localToWorld().inverse(); }
    Vec2 transformPoint(Vec2 local) const { return localToWorld().apply(local); }
    Vec2 inverseTransformPoint(Vec2 world) const { return worldToLocal().apply(world); }

    Transform* parent() const;
    // Drops the kept world placement of this object and of every descendant (a local value or the parent
    // changed).
    void markWorldStale();

protected:
    virtual Vec2 computeLocalPosition() const { return mLocalPosition; }
    virtual void assignLocalPosition(Vec2 p) { mLocalPosition = p; }
    Affine2 parentToWorld() const;

private:
    struct World {
        Affine2 matrix;
        float rotation = 0;
    };
    const World& world() const;

    Vec2 mLocalPosition;
    float mLocalRotation = 0;
    Vec2 mLocalScale{1, 1};
    // Stale implies every descendant is stale too: a placement is only computed after its parent's.
    mutable bool mWorldStale = true;
    mutable std::uint64_t mWorldRectsEpoch = 0;  // the rectangles' epoch mWorld was computed in
    mutable World mWorld;
};

}  // namespace gb

#pragma once

#include "engine/Affine2.h"
#include "engine/Component.h"
#include "engine/Vec2.h"

namespace gb {

enum class Space { Self, World };

// Placement of a world object relative to its parent: position, rotation (degrees about the screen normal)
// and scale. World values are computed through the parent chain on demand.
class Transform : public Component {
public:
    Vec2 localPosition() const { return computeLocalPosition(); }
    void setLocalPosition(Vec2 p) { assignLocalPosition(p); }
    float localRotation() const { return mLocalRotation; }
    void setLocalRotation(float degrees) { mLocalRotation = degrees; }
    Vec2 localScale() const { return mLocalScale; }
    void setLocalScale(Vec2 s) { mLocalScale = s; }
    void setLocalScale(float s) { mLocalScale = {s, s}; }

    Vec2 position() const;
    void setPosition(Vec2 world);
    float rotation() const;
    void setRotation(float worldDegrees);
    Vec2 lossyScale() const { return localToWorld().scale(); }

    // Moves along the object's own axes (Self) or the world axes.
    void translate(Vec2 delta, Space space = Space::Self);
    void rotate(float degrees) { mLocalRotation += degrees; }
    // World direction of the object's local +y and +x axes.
    Vec2 up() const;
    Vec2 right() const;

    Affine2 localMatrix() const { return Affine2::trs(computeLocalPosition(), mLocalRotation, mLocalScale); }
    Affine2 localToWorld() const;
    Affine2 worldToLocal() const { return localToWorld().inverse(); }
    Vec2 transformPoint(Vec2 local) const { return localToWorld().apply(local); }
    Vec2 inverseTransformPoint(Vec2 world) const { return worldToLocal().apply(world); }

    Transform* parent() const;

protected:
    virtual Vec2 computeLocalPosition() const { return mLocalPosition; }
    virtual void assignLocalPosition(Vec2 p) { mLocalPosition = p; }
    Affine2 parentToWorld() const;

private:
    Vec2 mLocalPosition;
    float mLocalRotation = 0;
    Vec2 mLocalScale{1, 1};
};

}  // namespace gb

#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Vec2.h"

namespace gb {

class GameObject;
class HeroManager;

// Steers the player's car by dragging anywhere (the mouse is a finger): the car follows the fingers' movement,
// scaled by the stored sensitivity, with an exponential lag, and its picture tilts toward the drag. On a desktop
// the arrow keys or A/D steer it too, at a steady speed. Frozen in
// PAUSE and RELIFE; the position clamp to the road is the car's own (HeroManager).
class SmoothSteering : public Component {
public:
    static constexpr float kUprightAngle = 180;
    static constexpr float kTiltAngle = 10;
    // Steering by the arrow keys or A/D: world units per second.
    static constexpr float kKeySpeed = 22;

    float sensitivity() const { return mSensitivity; }
    void setSensitivity(float value) { mSensitivity = value; }
    bool ignoreGuiFingers() const { return mIgnoreGuiFingers; }
    void setIgnoreGuiFingers(bool ignore) { mIgnoreGuiFingers = ignore; }
    int requiredFingerCount() const { return mRequiredFingerCount; }
    void setRequiredFingerCount(int count) { mRequiredFingerCount = count; }
    float dampening() const { return mDampening; }
    Vec2 remainingDelta() const { return mRemainingDelta; }

    void start() override;
    void update(float dt) override;
    void lateUpdate(float dt) override;

private:
    // The fingers' summed screen movement of this frame; false when no finger counts.
    bool FingerDelta(Vec2& delta) const;
    // -1 while left or A is held, 1 for right or D, 0 for both or neither.
    static float KeyDirection();
    void Tilt(float dx, float dt);

    float mSensitivity = 0.5f;
    bool mIgnoreGuiFingers = true;
    int mRequiredFingerCount = 0;
    float mDampening = 10;
    Vec2 mRemainingDelta;
    Handle<GameObject> mCarImage;
    Handle<HeroManager> mHeroManager;
};

}  // namespace gb

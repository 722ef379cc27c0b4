#pragma once

#include "engine/Component.h"
#include "road/PropType.h"

namespace gb {

// A pickup on the road: pops up out of a destroyed car, drifts sideways bouncing off the play area's sides and
// falls out at the bottom, unless a magnetised car pulls it in. Frozen in PAUSE and RELIFE and without a car.
class PropManager : public Component {
public:
    static constexpr float kMagnetSpeed = 60;
    static constexpr float kMagnetDis = 15;
    // Half a pickup's height, kept clear of the display's top bar.
    static constexpr float kHalfHeight = 0.9f;

    PropType curPropType() const { return mCurPropType; }
    void setCurPropType(PropType type) { mCurPropType = type; }
    float jumpPower() const { return mJumpPower; }
    float offset() const { return mOffset; }
    float magnetDis() const { return mMagnetDis; }

    // Starts the hop of a freshly dropped pickup: a random sideways push and upward kick.
    void CoinInit();

    void start() override;
    void update(float dt) override;

private:
    void Hop(float dt);
    void KeepInView();

    PropType mCurPropType = PropType::DOLLAR;
    float mJumpPower = 1;
    float mOffset = 1;
    float mMagnetDis = kMagnetDis;
};

}  // namespace gb

#pragma once

#include "engine/Component.h"

namespace gb {

// A bullet of the player's guns or of an enemy: flies along its own up direction at `speed` units per second
// (frozen in PAUSE and RELIFE) and returns to the pool past the top or bottom of the road.
class BulletMove : public Component {
public:
    static constexpr float kTopEdge = 25.5f;
    static constexpr float kLowEnd = -25;
    static constexpr float kHighEnd = 30;

    bool isHero() const { return mIsHero; }
    void setIsHero(bool value) { mIsHero = value; }
    int power() const { return mPower; }
    void setPower(int value) { mPower = value; }
    float speed() const { return mSpeed; }
    void setSpeed(float value) { mSpeed = value; }

    void update(float dt) override;

private:
    bool mIsHero = false;
    int mPower = 50;
    float mSpeed = 10;
};

}  // namespace gb

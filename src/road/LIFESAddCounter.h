#pragma once

#include <cstdint>

#include "engine/Component.h"

namespace gb {

// The lives refill timer, on the lives keeper's object: the one owner that turns time into lives. Below the
// cap it gives one life per TotalTimeForRestLife seconds of play, and on start and resume it credits the time
// the game was away (from "DateOfExit"): every whole period passed gives a life, capped at the maximum, and the
// part of a period left over carries into the timer. A clock set back grants nothing.
class LIFESAddCounter : public Component {
public:
    static constexpr float kTotalTimeForRestLife = 900;

    float TotalTimeForRestLife() const { return mTotalTimeForRestLife; }
    void setTotalTimeForRestLife(float seconds) { mTotalTimeForRestLife = seconds; }

    void onEnable() override { startTimer = false; }
    void update(float dt) override;
    void onApplicationPause(bool paused) override;

    // Credits the time since "DateOfExit" (an absent or unreadable date counts as now); true while lives are
    // still missing afterwards, so that the timer runs on.
    bool CheckPassedTime();
    // Counts `tick` seconds of play down; a full period gives a life.
    void TimeCount(float tick);

private:
    // Turns `seconds` into lives and the timer's remainder.
    void Credit(double seconds);

    float mTotalTimeForRestLife = kTotalTimeForRestLife;
    bool startTimer = false;
};

}  // namespace gb

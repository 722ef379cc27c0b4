#pragma once

#include "engine/Component.h"

namespace gb {

// The warning marker of a missile carrier: blinks while shown and, after warnTime, raises the carrier's
// isMissileShoot.
class MissileTip : public Component {
public:
    float warnTime = 1;
    float blinkPeriod = 0.2f;

    void onEnable() override { mShown = 0; }
    void update(float dt) override;

private:
    float mShown = 0;
};

}  // namespace gb

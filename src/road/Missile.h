#pragma once

#include "engine/Component.h"

namespace gb {

// The falling missile of a missile carrier: drops at 50 units per second (frozen in PAUSE and RELIFE), lethal
// on contact through its layer, and returns to the pool past the bottom of the road.
class Missile : public Component {
public:
    static constexpr float kSpeed = 50;
    static constexpr float kLowEnd = -25;

    void update(float dt) override;
};

}  // namespace gb

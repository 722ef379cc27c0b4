#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/AudioClip.h"
#include "engine/Component.h"
#include "engine/Vec2.h"

namespace gb {

// A war car's bullet (pooled from "TafangMyCar/bullet" + car id): flies along its own up direction and goes
// back to the pool once it leaves the screen. Enemies read its damage and effects when it touches them.
class TafangBullet : public Component {
public:
    // Physics layer of bullets; bullets do not meet each other.
    static constexpr int kLayer = 8;
    // World units per second at speed 1 and normal game speed.
    static constexpr float kBaseSpeed = 10;
    // World height beyond which a bullet is off the screen.
    static constexpr float kLeaveHeight = 7;

    std::shared_ptr<const AudioClip> shootClip;
    std::string power = "1";
    bool isCrit = false;
    bool isOut = false;
    bool isCross = false;
    bool isIce = false;
    float speed = 1;
    int carID = 1;

    // Takes damage and effects from another bullet (burst bullets copy the bullet that hit).
    void CopyHit(const TafangBullet& hit);

    void update(float dt) override;

private:
    // The flight direction and the world rotation it was worked out for: a bullet keeps its rotation in flight.
    Vec2 mUp;
    std::uint32_t mUpRotationBits = 0;
    bool mUpKnown = false;
};

}  // namespace gb

#pragma once

#include "engine/Component.h"
#include "engine/Vec2.h"

namespace gb {

// A picked-up coin rising from the car to the coin counter, taken from the road's pool: eases (OutQuad) from its
// start to its end in world space over the flight's duration, then returns itself to the pool.
class FlyingCoin : public Component {
public:
    static constexpr const char* kTemplate = "Effects/FlyingCoin";

    // Starts a new flight from the coin's current world position (a reused coin forgets its last flight).
    void fly(Vec2 to, float duration);
    bool flying() const { return mFlying; }

    void onDisable() override { mFlying = false; }
    void update(float dt) override;

private:
    Vec2 mFrom;
    Vec2 mTo;
    float mDuration = 0;
    float mAge = 0;
    bool mFlying = false;
};

}  // namespace gb

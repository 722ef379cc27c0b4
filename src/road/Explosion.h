#pragma once

#include "engine/Component.h"

namespace gb {

// A short effect from the pool (explosions, the muzzle flash): grows and fades over `duration`, then returns
// itself to the pool.
class Explosion : public Component {
public:
    float duration() const { return mDuration; }
    void setDuration(float seconds) { mDuration = seconds; }
    // Back to the pool (the end of the effect).
    void DestroyObj();

    void onEnable() override { mAge = 0; }
    void update(float dt) override;

private:
    float mDuration = 0.5f;
    float mAge = 0;
};

}  // namespace gb

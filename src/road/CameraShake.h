#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Vec2.h"

namespace gb {

// Shakes the battle camera: while `shake` seconds are left its local position jitters around the rest position
// by up to shakeAmount, and the time runs down by decreaseFactor per second.
class CameraShake : public Component {
public:
    // The shake of the loaded battle, or null.
    static CameraShake* inst() { return sInst.get(); }

    float shake() const { return mShake; }
    void setShake(float seconds) { mShake = seconds; }
    float shakeAmount() const { return mShakeAmount; }
    void setShakeAmount(float amount) { mShakeAmount = amount; }
    float decreaseFactor() const { return mDecreaseFactor; }
    void setDecreaseFactor(float factor) { mDecreaseFactor = factor; }

    void awake() override { sInst = this; }
    void onEnable() override;
    void update(float dt) override;

private:
    static Handle<CameraShake> sInst;

    float mShake = 0;
    float mShakeAmount = 0.7f;
    float mDecreaseFactor = 1.0f;
    Vec2 mOriginalPos;
};

}  // namespace gb

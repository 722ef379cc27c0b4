/*
 * Jitters the camera around the local position saved in onEnable while shake time is left, and
 * puts it back exactly there when the time runs out.
 */
#include "road/CameraShake.h"

#include <cmath>
#include <numbers>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Transform.h"

namespace gb {

Handle<CameraShake> CameraShake::sInst;

void CameraShake::onEnable() {
    mOriginalPos = transform().localPosition();
}

void CameraShake::update(float dt) {
    if (mShake <= 0) return;
    Random& random = Engine::current().random();
    const float angle = random.range(0.0f, 2 * std::numbers::pi_v<float>);
    // The square root spreads the points evenly over the disc; a plain random radius would crowd
    // them near the centre.
    const float radius = std::sqrt(random.value()) * mShakeAmount;
    transform().setLocalPosition(mOriginalPos + Vec2{std::cos(angle), std::sin(angle)} * radius);
    mShake -= dt * mDecreaseFactor;
    if (mShake <= 0) {
        mShake = 0;
        transform().setLocalPosition(mOriginalPos);
    }
}

}  // namespace gb

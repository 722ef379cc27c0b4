/*
 * Moves a pooled object from where it stands to a target: fly resets the age and endpoints, update
 * advances them, and a zero duration lands on the first update.
 */
#include "road/FlyingCoin.h"

#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "road/RoadPool.h"

namespace gb {

void FlyingCoin::fly(Vec2 to, float duration) {
    mFrom = transform().position();
    mTo = to;
    mDuration = duration;
    mAge = 0;
    mFlying = true;
}

void FlyingCoin::update(float dt) {
    if (!mFlying) return;
    mAge += dt;
    const float t = mDuration > 0 ? mAge / mDuration : 1;
    transform().setPosition(Vec2::lerp(mFrom, mTo, applyEase(Ease::OutQuad, t)));
    if (t >= 1) RoadPool::Despawn(gameObject());
}

}  // namespace gb

/*
 * Ages a pooled effect each frame, growing it from 0.6 to about 1.6 while its alpha falls to 0.
 */
#include "road/Explosion.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "road/RoadPool.h"

namespace gb {

void Explosion::DestroyObj() {
    RoadPool::Despawn(gameObject());
}

void Explosion::update(float dt) {
    mAge += dt;
    // A duration of 0 or less ends the effect on its first update.
    const float t = mDuration > 0 ? mAge / mDuration : 1;
    transform().setLocalScale(0.6f + t);
    if (auto* renderer = getComponent<SpriteRenderer>()) renderer->setColor(renderer->color().withAlpha(1 - t));
    if (t >= 1) DestroyObj();
}

}  // namespace gb

/*
 * Advances a pooled bullet by speed times frame time and, frozen or not, despawns it once its
 * height leaves the road's range.
 */
#include "road/BulletMove.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "road/HeroManager.h"
#include "road/RoadPool.h"

namespace gb {

void BulletMove::update(float dt) {
    if (!HeroManager::IsFrozen()) transform().translate({0, mSpeed * dt});
    const float y = transform().position().y;
    if (y >= kTopEdge || y <= kLowEnd || y >= kHighEnd) RoadPool::Despawn(gameObject());
}

}  // namespace gb

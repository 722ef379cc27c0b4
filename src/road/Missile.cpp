/*
 * Moves the missile down by kSpeed * dt per frame and despawns it at kLowEnd, provided it is still
 * active.
 */
#include "road/Missile.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "road/RoadPool.h"
#include "road/RoadRun.h"

namespace gb {

void Missile::update(float dt) {
    if (!RoadRun::Frozen()) transform().translate({0, -kSpeed * dt});
    if (transform().position().y <= kLowEnd && gameObject().activeInHierarchy()) RoadPool::Despawn(gameObject());
}

}  // namespace gb

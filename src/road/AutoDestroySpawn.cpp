/*
 * Returns its object to the road pool once it has dropped below kLowEnd.
 */
#include "road/AutoDestroySpawn.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "road/RoadPool.h"

namespace gb {

void AutoDestroySpawn::update(float /*dt*/) {
    if (transform().position().y < kLowEnd) RoadPool::Despawn(gameObject());
}

}  // namespace gb

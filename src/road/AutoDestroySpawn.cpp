#include "road/AutoDestroySpawn.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PoolManager.h"
#include "engine/Transform.h"

namespace gb {

void AutoDestroySpawn::update(float /*dt*/) {
    if (transform().position().y < kLowEnd) Engine::current().pools().despawn(&gameObject());
}

}  // namespace gb

/*
 * Runs in lateUpdate and changes only x: a hero at x 10 puts the camera at 3.
 */
#include "road/CameraManager.h"

#include "engine/Transform.h"

namespace gb {

void CameraManager::lateUpdate(float /*dt*/) {
    Transform* hero = mHero.get();
    if (!hero) return;
    const Vec2 p = transform().position();
    transform().setPosition({hero->position().x * kFollow, p.y});
}

}  // namespace gb

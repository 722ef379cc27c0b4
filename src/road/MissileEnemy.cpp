#include "road/MissileEnemy.h"

#include "core/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "road/RoadPool.h"
#include "road/RoadRun.h"

namespace gb {

void MissileEnemy::start() {
    tip = gameObject().child(0);
    MissileInit();
}

void MissileEnemy::MissileInit() {
    showTimes = 0;
    isShowTip = false;
    if (tip) tip->setActive(false);
    shootMissileTimes = 0;
    isMissileShoot = false;
}

void MissileEnemy::update(float dt) {
    if (RoadRun::Frozen()) return;
    if (!isShowTip) {
        showTimes += dt;
        if (showTimes >= delay) {
            isShowTip = true;
            if (tip) tip->setActive(true);
        }
    }
    if (!isMissileShoot) return;
    shootMissileTimes += dt;
    if (shootMissileTimes < kLaunchTime) return;
    RoadPool::Spawn(missile, transform().position() + Vec2{0, kLaunchHeight});
    shootMissileTimes = 0;
    isMissileShoot = false;
    RoadPool::Despawn(gameObject());
    SoundManager::Play(SoundManager::AudioClips::MISSILE);
}

}  // namespace gb

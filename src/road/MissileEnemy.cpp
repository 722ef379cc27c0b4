/*
 * Runs the carrier as two timers with a handshake between them. The first counts showTimes up to
 * delay and shows the marker; the second counts shootMissileTimes, but starts only once the
 * marker's MissileTip has set isMissileShoot. MissileInit() puts both timers and flags back to
 * their starting state.
 */
#include "road/MissileEnemy.h"

#include <algorithm>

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

void MissileEnemy::ShowTip() {
    isShowTip = true;
    GameObject* marker = tip.get();
    if (!marker) return;
    const Vec2 at = transform().position();
    // The lane's x is kept and only y is lowered, so a carrier already in view has the marker
    // exactly on it.
    marker->transform().setPosition({at.x, std::min(at.y, RoadRun::HighestInView(kTipHalfHeight))});
    marker->setActive(true);
}

void MissileEnemy::update(float dt) {
    if (RoadRun::Frozen()) return;
    if (!isShowTip) {
        showTimes += dt;
        if (showTimes >= delay) {
            ShowTip();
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

/*
 * Blinks the marker by its scale and signals the parent carrier once per showing, since onEnable()
 * restarts the clock.
 */
#include "road/MissileTip.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "road/MissileEnemy.h"
#include "road/RoadRun.h"

namespace gb {

void MissileTip::update(float dt) {
    if (RoadRun::Frozen()) return;
    const bool warned = mShown >= warnTime;
    mShown += dt;
    const bool lit = std::fmod(mShown, blinkPeriod) < blinkPeriod / 2;
    transform().setLocalScale(lit ? 1.0f : 0.8f);
    // Passes only in the frame that crosses warnTime: going from 0.99 to 1.01 raises the flag,
    // going from 1.01 to 1.03 does not.
    if (warned || mShown < warnTime) return;
    if (GameObject* carrier = gameObject().parent())
        if (auto* enemy = carrier->getComponent<MissileEnemy>()) enemy->isMissileShoot = true;
}

}  // namespace gb

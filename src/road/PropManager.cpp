/*
 * Moves a pickup each frame in one of two ways: straight towards the car while the magnet is on
 * and the car is within mMagnetDis, otherwise by Hop(). KeepInView() then corrects the height, and
 * last comes the check for leaving at the bottom. The hop state is mOffset for sideways drift and
 * mJumpPower for vertical speed, both seeded by CoinInit().
 */
#include "road/PropManager.h"

#include <algorithm>
#include <cmath>

#include "core/DataInst.h"
#include "core/UserInfo.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "road/HeroManager.h"
#include "road/RoadPool.h"
#include "road/RoadRun.h"

namespace gb {

void PropManager::CoinInit() {
    Random& random = Engine::current().random();
    mOffset = random.range(-3.0f, 3.0f);
    mJumpPower = random.range(0.5f, 1.0f);
}

void PropManager::start() {
    mMagnetDis = kMagnetDis;
    if (HeroManager* hero = HeroManager::Inst())
        Log::info("PropManager: magnet of car " + std::to_string(hero->carID()));
}

void PropManager::update(float dt) {
    HeroManager* hero = HeroManager::Inst();
    if (!hero || HeroManager::IsFrozen()) return;
    const UserInfo& user = DataInst<UserInfo>::Inst();
    const Vec2 position = transform().position();
    const Vec2 target = hero->transform().position();
    if (user.isMagnet && Vec2::distance(position, target) < mMagnetDis) {
        const Vec2 toCar = target - position;
        // Capped at the remaining distance so the pickup lands on the car instead of overshooting;
        // at 60 frames per second the full step is 1 unit.
        const float step = std::min(kMagnetSpeed * dt, toCar.length());
        transform().setPosition(position + toCar / std::max(toCar.length(), 1e-6f) * step);
    } else {
        Hop(dt);
    }
    KeepInView();
    if (transform().position().y < -user.screenY) RoadPool::Despawn(gameObject());
}

// A pickup dropped or hopping under the top bar comes down into view and falls from there.
void PropManager::KeepInView() {
    const Vec2 position = transform().position();
    const float highest = RoadRun::HighestInView(kHalfHeight);
    if (position.y <= highest) return;
    transform().setPosition({position.x, highest});
    // Removes any remaining upward speed but leaves a fall as it is.
    mJumpPower = std::min(mJumpPower, 0.0f);
}

void PropManager::Hop(float dt) {
    const UserInfo& user = DataInst<UserInfo>::Inst();
    Vec2 position = transform().position();
    if (position.x < -user.screenX) {
        position.x = -user.screenX;
        // Setting the sign, not flipping it, makes the drift point inwards even if the pickup is
        // past the edge for several frames.
        mOffset = std::abs(mOffset);
    } else if (position.x > user.screenX) {
        position.x = user.screenX;
        mOffset = -std::abs(mOffset);
    }
    transform().setPosition(position);
    mJumpPower -= 5 * dt;
    // Drift fades towards zero; the cap at 1 stops a long frame from pushing it past zero.
    mOffset += (0 - mOffset) * std::min(2 * dt, 1.0f);
    // World space keeps the path independent of the rotation applied below to the cash pickups.
    transform().translate({mOffset * dt * 10, mJumpPower * dt * 10}, Space::World);
    if (mCurPropType == PropType::DOLLAR || mCurPropType == PropType::DOLLARS) transform().rotate(mOffset * 10);
}

}  // namespace gb

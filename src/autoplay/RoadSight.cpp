#include "autoplay/RoadSight.h"

#include <cmath>
#include <optional>

#include "engine/Collider2D.h"
#include "engine/Engine.h"
#include "engine/Physics2D.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/WorldShape.h"
#include "road/AICar.h"
#include "road/BulletMove.h"
#include "road/HeroManager.h"
#include "road/MissileTip.h"
#include "road/PropManager.h"

namespace gb {
namespace {

constexpr float kJump = 4;                // a move this long in one frame is a pooled object placed anew
constexpr Vec2 kMissileHalf{1.2f, 1.2f};  // the missile that falls under a warning
constexpr float kCatchMargin = 0.6f;
constexpr float kBulletSpeed = 14;  // an enemy bullet before its motion is seen
constexpr float kFrameRate = 30;    // the slowest frames a pickup is followed at

std::optional<RoadSight::Kind> kindOf(GameObject& object) {
    using Kind = RoadSight::Kind;
    switch (object.layer()) {
        case HeroManager::kPropLayer:
            if (object.getComponent<PropManager>()) return Kind::Pickup;
            break;
        case HeroManager::kBulletLayer:
            if (const BulletMove* bullet = object.getComponent<BulletMove>(); bullet && !bullet->isHero())
                return Kind::Bullet;
            break;
        case HeroManager::kLethalLayer:
            if (const AICar* car = object.getComponent<AICar>())
                return car->curEnemyType == AITYPE::BOSS ? Kind::Boss : (car->isShoot ? Kind::Gunner : Kind::Car);
            return Kind::Lethal;
        case HeroManager::kLethalLayer2:
            return Kind::Lethal;
        default:
            break;
    }
    return std::nullopt;
}

}  // namespace

void RoadSight::reset() {
    mSeen.clear();
    mThings.clear();
    mCaught = 0;
}

void RoadSight::look(const Car& car, float dt) {
    mCar = car;
    ++mFrame;
    mThings.clear();
    Engine& engine = Engine::current();
    // The physics' enabled colliders and the listed warnings: no walk of the scenes.
    engine.physics().forEachCollider([&](Collider2D& collider) {
        if (!collider.isAlive()) return;
        if (const std::optional<Kind> kind = kindOf(collider.gameObject()))
            see(collider.gameObject(), *kind, collider.worldShape().bounds().size() * 0.5f, dt);
    });
    engine.scenes().forEachOfType<MissileTip>(
        [&](MissileTip& tip) { see(tip.gameObject(), Kind::Warning, kMissileHalf, dt); });
    for (auto it = mSeen.begin(); it != mSeen.end();) {
        if (it->second.frame == mFrame) {
            ++it;
            continue;
        }
        vanished(it->second, car);
        it = mSeen.erase(it);
    }
}

void RoadSight::see(GameObject& object, Kind kind, Vec2 halfSize, float dt) {
    const Vec2 position = object.transform().position();
    auto [it, fresh] = mSeen.try_emplace(&object);
    Seen& seen = it->second;
    const bool tracked = !fresh && seen.object.get() == &object && seen.frame == mFrame - 1 &&
                         seen.thing.kind == kind && (position - seen.thing.position).length() < kJump;
    // A pooled object gone and placed anew within one frame.
    if (!fresh && !tracked) vanished(seen, mCar);
    Vec2 velocity = tracked ? seen.thing.velocity : firstGuess(kind, position);
    if (tracked && dt > 0) velocity = (velocity + (position - seen.thing.position) / dt) * 0.5f;
    seen.object = &object;
    seen.thing = {kind, position, velocity, halfSize};
    seen.frame = mFrame;
    mThings.push_back(seen.thing);
}

Vec2 RoadSight::firstGuess(Kind kind, Vec2 position) const {
    // Enemy cars aim their bullets at the player's car.
    if (kind != Kind::Bullet) return {};
    const Vec2 toCar = mCar.position - position;
    const float distance = toCar.length();
    return distance > 0 ? toCar * (kBulletSpeed / distance) : Vec2{0, -kBulletSpeed};
}

void RoadSight::vanished(const Seen& seen, const Car& car) {
    // A pickup that was touching the car when it went was caught.
    const Thing& thing = seen.thing;
    if (thing.kind != Kind::Pickup || seen.frame != mFrame - 1) return;
    const Vec2 gap = thing.position - car.position;
    const Vec2 reach =
        thing.halfSize + car.halfSize + Vec2{1, 1} * (thing.velocity.length() / kFrameRate + kCatchMargin);
    if (std::abs(gap.x) <= reach.x && std::abs(gap.y) <= reach.y) ++mCaught;
}

}  // namespace gb

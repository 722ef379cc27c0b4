#include "autoplay/RoadSight.h"

#include <cmath>
#include <optional>

#include "engine/Collider2D.h"
#include "engine/Engine.h"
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

constexpr float kJump = 4;                 // a move this long in one frame is a pooled object placed anew
constexpr float kMissileHalfWidth = 1.2f;  // the missile that falls under a warning
constexpr float kCatchMargin = 0.6f;
constexpr float kFrameRate = 30;  // the slowest frames a pickup is followed at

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
                return car->curEnemyType == AITYPE::BOSS ? Kind::Boss : Kind::Car;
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
    SceneManager& scenes = Engine::current().scenes();
    for (Collider2D* collider : scenes.findObjectsOfType<Collider2D>()) {
        if (!collider->enabled()) continue;
        if (const std::optional<Kind> kind = kindOf(collider->gameObject())) {
            const Rect bounds = collider->worldShape().bounds();
            see(collider->gameObject(), *kind, bounds.width / 2, dt);
        }
    }
    for (MissileTip* tip : scenes.findObjectsOfType<MissileTip>())
        see(tip->gameObject(), Kind::Warning, kMissileHalfWidth, dt);
    for (auto it = mSeen.begin(); it != mSeen.end();) {
        if (it->second.frame == mFrame) {
            ++it;
            continue;
        }
        vanished(it->second, car);
        it = mSeen.erase(it);
    }
}

void RoadSight::see(GameObject& object, Kind kind, float halfWidth, float dt) {
    const Vec2 position = object.transform().position();
    auto [it, fresh] = mSeen.try_emplace(&object);
    Seen& seen = it->second;
    const bool tracked = !fresh && seen.object.get() == &object && seen.frame == mFrame - 1 &&
                         seen.thing.kind == kind && (position - seen.thing.position).length() < kJump;
    // A pooled object gone and placed anew within one frame.
    if (!fresh && !tracked) vanished(seen, mCar);
    Vec2 velocity;
    if (tracked && dt > 0) velocity = (seen.thing.velocity + (position - seen.thing.position) / dt) * 0.5f;
    seen.object = &object;
    seen.thing = {kind, position, velocity, halfWidth};
    seen.frame = mFrame;
    mThings.push_back(seen.thing);
}

void RoadSight::vanished(const Seen& seen, const Car& car) {
    // A pickup that was touching the car when it went was caught.
    const Thing& thing = seen.thing;
    if (thing.kind != Kind::Pickup || seen.frame != mFrame - 1) return;
    const Vec2 gap = thing.position - car.position;
    const float reach = thing.halfWidth + thing.velocity.length() / kFrameRate + kCatchMargin;
    if (std::abs(gap.x) <= car.halfSize.x + reach && std::abs(gap.y) <= car.halfSize.y + reach) ++mCaught;
}

}  // namespace gb

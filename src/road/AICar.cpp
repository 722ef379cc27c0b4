/*
 * Drives an enemy car down the road, lets it aim and fire, and turns contacts into damage, a push
 * or removal. Contact damage goes through setCurBlood, which updates the health bar and calls
 * Destroyed at zero, where the kind decides drops, score and removal. Cars return to RoadPool,
 * except a destroyed boss, so state left on a car can reach its next use. The checks for being
 * active keep a car from being despawned twice.
 */
#include "road/AICar.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/DataInst.h"
#include "core/SoundManager.h"
#include "core/UserInfo.h"
#include "engine/Collider2D.h"
#include "engine/Color.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "road/FinityWarDataMgr.h"
#include "road/RoadPool.h"
#include "road/RoadRun.h"

namespace gb {

namespace {

constexpr float kPushSpeed = 20;
constexpr float kFlashSeconds = 0.08f;
constexpr Color kFlashColor = Color::hex(0xFFB0B0);
constexpr float kSeparateJump = 3;
constexpr const char* kExplosion = "Explosion02";
constexpr const char* kMoneys = "moneys";

// The pickup an ENEMY car drops for a roll of 0..99.
const char* EnemyDrop(int n) {
    // The limits are inclusive: 0..60 gives 61 of 100 rolls, then come 15, 5, 5 and 10, and 96..99
    // leaves 4 for the last.
    if (n <= 60) return "Dollar";
    if (n <= 75) return kMoneys;
    if (n <= 80) return "Double";
    if (n <= 85) return "SpeedUp";
    if (n <= 95) return "Magnet";
    return "HurtUp";
}

}  // namespace

void AICar::setCurBlood(int value) {
    mCurBlood = value;
    // The bar is switched on at the first loss and not off again here; the spawner hides it when a
    // car is reused.
    if (mCurBlood < maxBlood && bloodManager && !bloodManager->activeSelf()) bloodManager->setActive(true);
    // 30 of 120 health scales the bar to 0.25; a maxBlood of 0 gives an empty bar instead of a
    // division by zero.
    if (lan) lan->setLocalScale({maxBlood > 0 ? static_cast<float>(mCurBlood) / maxBlood : 0.0f, 1});
    // A car already despawned is inactive, so a further hit cannot count and reward it a second
    // time.
    if (mCurBlood <= 0 && gameObject().activeInHierarchy()) Destroyed();
}

void AICar::awake() {
    mCurBlood = maxBlood;
}

// A car hit by a bullet shows white for a moment.
void AICar::Flash(float dt) {
    if (mFlashLeft <= 0) return;
    mFlashLeft -= dt;
    if (auto* renderer = getComponent<SpriteRenderer>())
        renderer->setColor(mFlashLeft > 0 ? kFlashColor : Color::white());
}

void AICar::update(float dt) {
    // Runs before the freeze check so that a flash already begun still ends while the road is
    // frozen.
    Flash(dt);
    if (RoadRun::Frozen()) return;
    CarUpdate(RoadRun::HeroPosition().value_or(Vec2{0, 0}));
}

void AICar::CarUpdate(Vec2 target) {
    const float dt = Engine::current().time().deltaTime();
    if (DataInst<FinityWarDataMgr>::Inst().IsFinity)
        transform().translate({0, -RoadRun::RoadSpeed() * 0.5f});
    else if (curEnemyType != AITYPE::BOSS)
        transform().translate({0, -dt * speed * static_cast<float>(DataInst<UserInfo>::Inst().carSpeed)});
    if (isShoot) Aim(target, dt);
    if (transform().position().y <= kBottom && gameObject().activeInHierarchy()) RoadPool::Despawn(gameObject());
}

void AICar::Aim(Vec2 target, float dt) {
    if (shootPos) {
        const Vec2 to = target - shootPos->position();
        // The added 90 makes rotation 0 mean straight down: a target directly below gives -90 from
        // atan2, hence 0.
        shootPos->setRotation(std::atan2(to.y, to.x) * 180 / std::numbers::pi_v<float> + 90);
    }
    shootTimes += dt;
    if (shootTimes >= createShootTime) {
        Shoot();
        // Reset to zero, not reduced by the interval, so a long frame yields one shot and no
        // burst.
        shootTimes = 0;
    }
}

void AICar::Shoot() {
    const Transform& muzzle = shootPos ? *shootPos : transform();
    if (GameObject* bullet = RoadPool::Spawn(kEnemyBullet, muzzle.position()))
        bullet->transform().setRotation(muzzle.rotation() + 180);
}

void AICar::Destroyed() {
    DataInst<UserInfo>::Inst().UpdateEventCounter(UserInfo::EventCounter::DESTROYPLAN, 1);
    SoundManager::Play(SoundManager::AudioClips::blast);
    const Vec2 at = transform().position();
    RoadPool::Spawn(curEnemyType == AITYPE::OIL ? oilExplosionPath : kExplosion, at);
    Random& random = Engine::current().random();
    switch (curEnemyType) {
        case AITYPE::ENEMY:
            Drop(EnemyDrop(random.range(0, 100)));
            RoadPool::Despawn(gameObject());
            RoadRun::AddScore(1);
            break;
        case AITYPE::BOSS:
            // The boss is destroyed outright instead of going back to the pool, and reports its
            // end through BossDestroyed instead of adding score.
            GameObject::destroy(&gameObject());
            RoadRun::BossDestroyed();
            break;
        case AITYPE::DIAMOND:
            RoadRun::AddScore(1);
            Drop(diamondPath);
            RoadPool::Despawn(gameObject());
            break;
        case AITYPE::GASOLINE:
            break;
        case AITYPE::OIL:
            RoadRun::AddScore(1);
            RoadPool::Despawn(gameObject());
            break;
        case AITYPE::VERYMONEY: {
            RoadRun::AddScore(1);
            RoadPool::Despawn(gameObject());
            const int count = random.range(3, 8);
            for (int i = 0; i < count; ++i) Drop(kMoneys);
            break;
        }
        case AITYPE::BLOOD:
            RoadRun::AddScore(1);
            Drop("LifeUp");
            RoadPool::Despawn(gameObject());
            break;
    }
}

void AICar::Drop(const std::string& templatePath) {
    if (GameObject* pickup = RoadPool::Spawn(templatePath, transform().position())) RoadRun::Bounce(*pickup);
}

void AICar::onTriggerEnter2D(Collider2D& other) {
    GameObject& body = other.gameObject();
    if (body.layer() == kBulletLayer) {
        // An object on the bullet layer without a power value is ignored and stays on the road.
        if (std::optional<int> power = RoadRun::HeroBulletPower(body)) {
            mFlashLeft = kFlashSeconds;
            setCurBlood(mCurBlood - *power);
            // The bullet may already be back in the pool, for instance after hitting another car.
            if (body.activeInHierarchy()) RoadPool::Despawn(body);
        }
    } else if (body.layer() == kKillerLayer) {
        // Ends the car through Destroyed, with explosion and drops, whereas the despawn layer
        // below removes it with neither.
        setCurBlood(0);
    } else if (body.layer() == kDespawnLayer && gameObject().activeInHierarchy()) {
        RoadPool::Despawn(gameObject());
    }
}

AICar* AICar::LowerCarOnLayer(Collider2D& other) const {
    GameObject& body = other.gameObject();
    if (body.layer() != gameObject().layer()) return nullptr;
    AICar* car = body.getComponent<AICar>();
    // Of two overlapping cars only the higher one gets a result, so one gives way and the other
    // keeps its course; at equal height neither moves.
    return car && transform().position().y > car->transform().position().y ? car : nullptr;
}

void AICar::onTriggerStay2D(Collider2D& other) {
    // At 20 units per second a frame of 0.02 s lifts the car by 0.4.
    if (LowerCarOnLayer(other)) PushUp(kPushSpeed * Engine::current().time().deltaTime());
}

void AICar::onTriggerExit2D(Collider2D& other) {
    // One last jump as the contact ends leaves a gap, so the two do not touch again at once.
    if (LowerCarOnLayer(other)) PushUp(kSeparateJump);
}

// Traffic never moves a boss, and never lifts a car in view up under the display's top bar.
void AICar::PushUp(float by) {
    if (curEnemyType == AITYPE::BOSS) return;
    const Vec2 at = transform().position();
    const auto* renderer = getComponent<SpriteRenderer>();
    const float highest = RoadRun::HighestInView(renderer ? renderer->size().y / 2 : 0);
    // A car still above the limit is left alone; the min below would otherwise pull it down.
    if (at.y > highest) return;
    transform().setPosition({at.x, std::min(at.y + by, highest)});
}

}  // namespace gb

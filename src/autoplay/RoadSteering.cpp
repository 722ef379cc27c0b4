#include "autoplay/RoadSteering.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "autoplay/AutoPlayHands.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Transform.h"
#include "road/HeroManager.h"
#include "road/SmoothSteering.h"

namespace gb {
namespace {

using Kind = RoadSight::Kind;

constexpr float kLaneStep = 0.5f;
constexpr float kMoveCost = 0.4f;   // per unit moved
constexpr float kKeep = 2;          // staying with the last choice
constexpr float kLookAhead = 3;     // seconds
constexpr float kDodgeTime = 1.6f;  // seconds before a bullet arrives that it counts
constexpr float kBulletGuess = 14;  // a bullet's speed before its motion is known
constexpr float kShootRange = 16;   // enemy cars further ahead are targets, nearer ones dangers
constexpr float kMargin = 0.4f;     // clearance kept from dangers
constexpr float kPickupPull = 12;
constexpr float kShootPull = 3;
constexpr float kBulletPush = 40;
constexpr float kCrashPush = 200;
constexpr float kNever = std::numeric_limits<float>::max();
// The finger: how far it moves in a frame (in road units before the steering's gain), where it goes down and
// how close to the screen's side it may come.
constexpr float kMaxFingerMove = 0.35f;
constexpr float kClose = 0.05f;
constexpr float kGripX = 0.5f, kGripY = 0.72f, kEdge = 0.1f;

// 1 inside the reach, falling off over `width` outside it.
float nearness(float gap, float width) {
    return gap <= 0 ? 1 : std::exp(-(gap / width) * (gap / width));
}

}  // namespace

float RoadSteering::laneScore(const RoadSight::Thing& thing, const RoadSight::Car& car, float x) {
    const float dy = thing.position.y - car.position.y;
    if (dy < -(car.halfSize.y + thing.halfWidth)) return 0;  // behind the car
    Vec2 velocity = thing.velocity;
    if (thing.kind == Kind::Bullet && velocity.length() < 0.1f) velocity = {0, -kBulletGuess};
    const float ahead = std::max(0.0f, dy - car.halfSize.y);
    const float closing = -velocity.y;
    const float arrive = closing > 0.5f ? ahead / closing : (ahead < 1 ? 0 : kNever);
    const float at = thing.position.x + velocity.x * std::min(arrive, kLookAhead);
    const float gap = std::abs(x - at) - (thing.halfWidth + car.halfSize.x);
    switch (thing.kind) {
        case Kind::Pickup:
            return arrive < kLookAhead ? kPickupPull * nearness(gap, 1) / (1 + arrive) : 0;
        case Kind::Bullet:
            return arrive < kDodgeTime ? -kBulletPush * nearness(gap - kMargin, 0.7f) / (1 + 2 * arrive) : 0;
        case Kind::Car:
            if (dy > kShootRange) return kShootPull * nearness(std::abs(x - thing.position.x) - 0.5f, 1.5f);
            return -kCrashPush * nearness(gap - kMargin, 0.8f);
        case Kind::Lethal:
            return arrive < kLookAhead ? -kCrashPush * nearness(gap - kMargin, 0.8f) : 0;
        case Kind::Warning:
            return -kCrashPush * nearness(std::abs(x - thing.position.x) - thing.halfWidth - car.halfSize.x, 0.8f);
        case Kind::Boss:
            return kShootPull * nearness(std::abs(x - thing.position.x) - 1, 3);
    }
    return 0;
}

float RoadSteering::target(const std::vector<RoadSight::Thing>& things, const RoadSight::Car& car, float lastTarget) {
    float best = car.position.x, bestScore = -kNever;
    for (float x = -kRoadHalfWidth; x <= kRoadHalfWidth + kLaneStep / 2; x += kLaneStep) {
        float score = -kMoveCost * std::abs(x - car.position.x) + kKeep * nearness(std::abs(x - lastTarget), 1);
        for (const RoadSight::Thing& thing : things) score += laneScore(thing, car, x);
        if (score > bestScore) best = x, bestScore = score;
    }
    return best;
}

void RoadSteering::steer(AutoPlayHands& hands, float x) {
    HeroManager* hero = HeroManager::Inst();
    const SmoothSteering* wheel = hero ? hero->getComponent<SmoothSteering>() : nullptr;
    Engine& engine = hands.engine();
    const Camera* camera = engine.mainCamera();
    if (!wheel || !camera) return;
    const Vec2 screen = engine.screenSize();
    const Vec2 grip{screen.x * kGripX, screen.y * kGripY};
    const std::optional<Vec2> finger = hands.finger();
    if (!finger) return hands.press(grip);
    const Vec2 car = hero->transform().position();
    const float need = x - (car.x + wheel->remainingDelta().x);
    if (std::abs(need) < kClose) return;
    const float gain = wheel->sensitivity() * 2 + 1;
    const float move = std::clamp(need / gain, -kMaxFingerMove, kMaxFingerMove);
    const float dx = camera->worldToScreen(car + Vec2{move, 0}, screen).x - camera->worldToScreen(car, screen).x;
    const Vec2 to = *finger + Vec2{dx, 0};
    if (to.x < screen.x * kEdge || to.x > screen.x * (1 - kEdge)) return hands.press(grip);
    hands.moveFinger(to);
}

}  // namespace gb

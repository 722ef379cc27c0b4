#include "autoplay/RoadSteering.h"

#include <algorithm>
#include <array>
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
using Thing = RoadSight::Thing;
using Car = RoadSight::Car;

constexpr float kStepX = 0.5f, kStepY = 1;
constexpr int kColumns = static_cast<int>(2 * RoadSteering::kRoadHalfWidth / kStepX) + 1;
constexpr int kRows = static_cast<int>((RoadSteering::kHighY - RoadSteering::kLowY) / kStepY) + 1;
constexpr int kWaySamples = 4;       // points checked on the way to a place
constexpr float kMoveCost = 0.3f;    // per unit moved
constexpr float kHomeCost = 0.15f;   // per unit off the home row
constexpr float kKeep = 2;           // staying with the last choice
constexpr float kOnTheWay = 0.7f;    // share of the worst danger on the way to a place
constexpr float kStill = 0.05f;      // slower than this (units per second) is standing
constexpr float kPickupTime = 2.5f;  // seconds ahead that things count
constexpr float kDodgeTime = 1.2f;
constexpr float kCrashTime = 0.8f;
constexpr float kMargin = 0.4f;    // clearance kept from dangers
constexpr float kNearMiss = 1.2f;  // a wider clearance, counted at a share
constexpr float kNearMissShare = 0.3f;
constexpr float kPickupPull = 12;
constexpr float kShootPull = 3;
constexpr float kBulletPush = 60;
constexpr float kCrashPush = 200;
constexpr float kPointBlankPush = 10;
constexpr float kPointBlankWidth = 4;
constexpr float kShootAhead = 6;  // enemy cars at least this far ahead are targets
// The finger: how far it moves in a frame (in road units before the steering's gain), where it goes down and
// how close to the screen's sides it may come.
constexpr float kMaxFingerMove = 0.35f;
constexpr float kClose = 0.05f;
constexpr Vec2 kGrip{0.5f, 0.7f};
constexpr float kEdgeX = 0.1f, kTopY = 0.3f, kBottomY = 0.95f;

// 1 inside the reach, falling off over `width` outside it.
float nearness(float gap, float width) {
    return gap <= 0 ? 1 : std::exp(-(gap / width) * (gap / width));
}

// When a thing on its straight course first overlaps the box of half size `reach` around `at`, within
// `horizon` seconds; nothing when it does not.
std::optional<float> meets(const Thing& thing, Vec2 at, Vec2 reach, float horizon) {
    float enter = 0, leave = horizon;
    const float offsets[] = {thing.position.x - at.x, thing.position.y - at.y};
    const float speeds[] = {thing.velocity.x, thing.velocity.y};
    const float reaches[] = {reach.x, reach.y};
    for (int axis = 0; axis < 2; ++axis) {
        const float offset = offsets[axis], speed = speeds[axis], r = reaches[axis];
        if (std::abs(speed) < kStill) {
            if (std::abs(offset) > r) return std::nullopt;
            continue;
        }
        const float first = (-r - offset) / speed, second = (r - offset) / speed;
        enter = std::max(enter, std::min(first, second));
        leave = std::min(leave, std::max(first, second));
    }
    if (enter > leave) return std::nullopt;
    return enter;
}

// A danger of weight `push` running into the car at `at` within `horizon`, sooner weighing more; a near miss
// counts at a share.
float runsInto(const Thing& thing, const Car& car, Vec2 at, float horizon, float push) {
    const Vec2 reach = car.halfSize + thing.halfSize + Vec2{kMargin, kMargin};
    const std::optional<float> nearMiss = meets(thing, at, reach + Vec2{kNearMiss, kNearMiss}, horizon);
    if (!nearMiss) return 0;
    if (const std::optional<float> enter = meets(thing, at, reach, horizon)) return push / (1 + 3 * *enter);
    return kNearMissShare * push / (1 + 3 * *nearMiss);
}

// The rows where a thing can mean anything for the car: all of them for those that count by their lane, the
// rows its course passes near soon enough for the others.
struct Rows {
    float low, high;
};

Rows rowsReached(const Thing& thing, const Car& car) {
    if (thing.kind == Kind::Car || thing.kind == Kind::Gunner || thing.kind == Kind::Boss ||
        thing.kind == Kind::Warning)
        return {RoadSteering::kLowY, RoadSteering::kHighY};
    const float reach = car.halfSize.y + thing.halfSize.y + kMargin + kNearMiss;
    const float later = thing.position.y + thing.velocity.y * std::max({kPickupTime, kDodgeTime, kCrashTime});
    return {std::min(thing.position.y, later) - reach, std::max(thing.position.y, later) + reach};
}

Vec2 place(int column, int row) {
    return {-RoadSteering::kRoadHalfWidth + kStepX * static_cast<float>(column),
            RoadSteering::kLowY + kStepY * static_cast<float>(row)};
}

std::pair<int, int> cellOf(Vec2 at) {
    const int column = static_cast<int>(std::lround((at.x + RoadSteering::kRoadHalfWidth) / kStepX));
    const int row = static_cast<int>(std::lround((at.y - RoadSteering::kLowY) / kStepY));
    return {std::clamp(column, 0, kColumns - 1), std::clamp(row, 0, kRows - 1)};
}

}  // namespace

float RoadSteering::gain(const Thing& thing, const Car& car, Vec2 at) {
    switch (thing.kind) {
        case Kind::Pickup: {
            const std::optional<float> enter = meets(thing, at, car.halfSize + thing.halfSize, kPickupTime);
            return enter ? kPickupPull / (1 + *enter) : 0;
        }
        case Kind::Car:
        case Kind::Gunner:
            // Far enough ahead to be shot down before it comes.
            if (thing.position.y - at.y < kShootAhead) return 0;
            return kShootPull * nearness(std::abs(at.x - thing.position.x) - 0.5f, 1.5f);
        case Kind::Boss:
            return kShootPull * nearness(std::abs(at.x - thing.position.x) - 1, 3);
        default:
            return 0;
    }
}

float RoadSteering::danger(const Thing& thing, const Car& car, Vec2 at) {
    switch (thing.kind) {
        case Kind::Bullet:
            return runsInto(thing, car, at, kDodgeTime, kBulletPush);
        case Kind::Gunner: {
            // A gunner close by fires from too near to dodge.
            const float gap = (thing.position - at).length() - thing.halfSize.x - car.halfSize.x;
            const float pointBlank = thing.position.y > at.y ? kPointBlankPush * nearness(gap, kPointBlankWidth) : 0;
            return runsInto(thing, car, at, kCrashTime, kCrashPush) + pointBlank;
        }
        case Kind::Car:
        case Kind::Lethal:
            return runsInto(thing, car, at, kCrashTime, kCrashPush);
        case Kind::Warning: {
            const float gap = std::abs(at.x - thing.position.x) - thing.halfSize.x - car.halfSize.x - kMargin;
            return kCrashPush * nearness(gap, 0.8f);
        }
        default:
            return 0;
    }
}

Vec2 RoadSteering::target(const std::vector<Thing>& things, const Car& car, Vec2 lastTarget) {
    std::vector<std::pair<const Thing*, Rows>> reaching;
    for (const Thing& thing : things) reaching.emplace_back(&thing, rowsReached(thing, car));
    std::array<std::array<float, kRows>, kColumns> value{}, risk{};
    std::vector<const Thing*> near;
    for (int row = 0; row < kRows; ++row) {
        const float y = place(0, row).y;
        near.clear();
        for (const auto& [thing, rows] : reaching)
            if (y >= rows.low && y <= rows.high) near.push_back(thing);
        for (int column = 0; column < kColumns; ++column) {
            const Vec2 at = place(column, row);
            for (const Thing* thing : near) {
                value[column][row] += gain(*thing, car, at);
                risk[column][row] += danger(*thing, car, at);
            }
        }
    }
    Vec2 best = car.position;
    float bestScore = -std::numeric_limits<float>::max();
    for (int column = 0; column < kColumns; ++column)
        for (int row = 0; row < kRows; ++row) {
            const Vec2 at = place(column, row);
            float onTheWay = 0;
            for (int i = 1; i < kWaySamples; ++i) {
                const auto [c, r] = cellOf(Vec2::lerp(car.position, at, static_cast<float>(i) / kWaySamples));
                onTheWay = std::max(onTheWay, risk[c][r]);
            }
            const float score = value[column][row] - risk[column][row] - kOnTheWay * onTheWay -
                                kMoveCost * (at - car.position).length() - kHomeCost * std::abs(at.y - kHomeY) +
                                kKeep * nearness((at - lastTarget).length(), 1);
            if (score > bestScore) best = at, bestScore = score;
        }
    return best;
}

void RoadSteering::steer(AutoPlayHands& hands, Vec2 to) {
    HeroManager* hero = HeroManager::Inst();
    const SmoothSteering* wheel = hero ? hero->getComponent<SmoothSteering>() : nullptr;
    Engine& engine = hands.engine();
    const Camera* camera = engine.mainCamera();
    if (!wheel || !camera) return;
    const Vec2 screen = engine.screenSize();
    const std::optional<Vec2> finger = hands.finger();
    if (!finger) return hands.press({screen.x * kGrip.x, screen.y * kGrip.y});
    const Vec2 car = hero->transform().position();
    const Vec2 need = to - (car + wheel->remainingDelta());
    if (need.length() < kClose) return;
    Vec2 move = need / (wheel->sensitivity() * 2 + 1);
    if (move.length() > kMaxFingerMove) move = move * (kMaxFingerMove / move.length());
    const Vec2 next = *finger + camera->worldToScreen(car + move, screen) - camera->worldToScreen(car, screen);
    const bool onScreen = next.x > screen.x * kEdgeX && next.x < screen.x * (1 - kEdgeX) && next.y > screen.y * kTopY &&
                          next.y < screen.y * kBottomY;
    if (!onScreen) return hands.press({screen.x * kGrip.x, screen.y * kGrip.y});
    hands.moveFinger(next);
}

}  // namespace gb

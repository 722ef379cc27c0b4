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

// Past this many widths squared the fall-off is below the smallest float: exactly 0, without computing it.
constexpr float kNothingNear = 104;

// 1 inside the reach, falling off over `width` outside it.
float nearness(float gap, float width) {
    if (gap <= 0) return 1;
    const float widths = (gap / width) * (gap / width);
    return widths > kNothingNear ? 0 : std::exp(-widths);
}

// A span of seconds from now.
struct Window {
    float enter, leave;
};

// The times within [0, horizon] when a point moving at `speed` from `offset` is within `reach` of 0 on one axis.
std::optional<Window> axisWindow(float offset, float speed, float reach, float horizon) {
    if (std::abs(speed) < kStill) {
        if (std::abs(offset) > reach) return std::nullopt;
        return Window{0, horizon};
    }
    const float first = (-reach - offset) / speed, second = (reach - offset) / speed;
    const Window window{std::max(0.0f, std::min(first, second)), std::min(horizon, std::max(first, second))};
    if (window.enter > window.leave) return std::nullopt;
    return window;
}

// A box of half size `reach` around the places of one row, and when a thing on its straight course is within
// it on the vertical axis: the same for every place of the row, so worked out once per row.
struct Reach {
    Vec2 half;
    std::optional<Window> y;

    Reach(const Thing& thing, float rowY, Vec2 half, float horizon)
        : half(half), y(axisWindow(thing.position.y - rowY, thing.velocity.y, half.y, horizon)) {}
};

// When a thing on its straight course first overlaps the box around `at` (on the reach's row), within
// `horizon` seconds; nothing when it does not.
std::optional<float> meets(const Thing& thing, float atX, const Reach& reach, float horizon) {
    const std::optional<Window>& y = reach.y;
    if (!y) return std::nullopt;
    const std::optional<Window> x = axisWindow(thing.position.x - atX, thing.velocity.x, reach.half.x, horizon);
    if (!x || std::max(x->enter, y->enter) > std::min(x->leave, y->leave)) return std::nullopt;
    return std::max(x->enter, y->enter);
}

// A danger of weight `push` running into the car at `at` within `horizon`, sooner weighing more; a near miss
// counts at a share. hit and nearMiss: the car's reach with the clearance, and with the wider one.
float runsInto(const Thing& thing, float atX, const Reach& hit, const Reach& nearMiss, float horizon, float push) {
    const std::optional<float> near = meets(thing, atX, nearMiss, horizon);
    if (!near) return 0;
    if (const std::optional<float> enter = meets(thing, atX, hit, horizon)) return push / (1 + 3 * *enter);
    return kNearMissShare * push / (1 + 3 * *near);
}

// How far ahead a thing that runs into the car counts.
float horizonOf(Kind kind) {
    switch (kind) {
        case Kind::Pickup:
            return kPickupTime;
        case Kind::Bullet:
            return kDodgeTime;
        default:
            return kCrashTime;
    }
}

constexpr int kAll = static_cast<int>(2 * RoadSteering::kRoadHalfWidth / kStepX);

// Things that count by their lane, at every column of a row.
bool countsByLane(Kind kind) {
    return kind == Kind::Car || kind == Kind::Gunner || kind == Kind::Boss || kind == Kind::Warning;
}

// The columns of the row at y where a thing can mean anything for the car: all of them for those that count by
// their lane, for the others those its course crosses near that row soon enough; none when first > last.
std::pair<int, int> columnsReached(const Thing& thing, const Car& car, float y) {
    if (countsByLane(thing.kind)) return {0, kAll};
    const Vec2 reach = car.halfSize + thing.halfSize + Vec2{1, 1} * (kMargin + kNearMiss);
    const std::optional<Window> window =
        axisWindow(thing.position.y - y, thing.velocity.y, reach.y, horizonOf(thing.kind));
    if (!window) return {1, 0};
    const float from = thing.position.x + thing.velocity.x * window->enter;
    const float to = thing.position.x + thing.velocity.x * window->leave;
    const float low = std::min(from, to) - reach.x + RoadSteering::kRoadHalfWidth;
    const float high = std::max(from, to) + reach.x + RoadSteering::kRoadHalfWidth;
    return {std::max(0, static_cast<int>(std::ceil(low / kStepX))),
            std::min(kAll, static_cast<int>(std::floor(high / kStepX)))};
}

// A column range holding every place of the row the thing's course can come within `reach` of (a column to
// spare on each side): outside it the thing never meets the car there.
std::pair<int, int> columnsCrossed(const Thing& thing, const Reach& reach) {
    if (!reach.y) return {1, 0};
    const float from = thing.position.x + thing.velocity.x * reach.y->enter;
    const float to = thing.position.x + thing.velocity.x * reach.y->leave;
    const float low = std::min({thing.position.x, from, to}) - reach.half.x + RoadSteering::kRoadHalfWidth;
    const float high = std::max({thing.position.x, from, to}) + reach.half.x + RoadSteering::kRoadHalfWidth;
    return {std::max(0, static_cast<int>(std::floor(low / kStepX)) - 1),
            std::min(kAll, static_cast<int>(std::ceil(high / kStepX)) + 1)};
}

Vec2 place(int column, int row) {
    return {-RoadSteering::kRoadHalfWidth + kStepX * static_cast<float>(column),
            RoadSteering::kLowY + kStepY * static_cast<float>(row)};
}

// The nearest whole number within [0, last], halves rounded up. A float plus a half is exact as a double, so
// truncating it rounds as std::lround does, without the library call.
int nearestIndex(float x, int last) {
    if (!(x > 0)) return 0;
    return std::min(static_cast<int>(std::min(static_cast<double>(x) + 0.5, static_cast<double>(last))), last);
}

std::pair<int, int> cellOf(Vec2 at) {
    return {nearestIndex((at.x + RoadSteering::kRoadHalfWidth) / kStepX, kColumns - 1),
            nearestIndex((at.y - RoadSteering::kLowY) / kStepY, kRows - 1)};
}

}  // namespace

// What one thing means for the places of one row: its reaches there, worked out once for the whole row.
struct RoadSteering::Row {
    Reach touch, hit, nearMiss;

    Row(const Thing& thing, const Car& car, float y)
        : touch(thing, y, car.halfSize + thing.halfSize, horizonOf(thing.kind)),
          hit(thing, y, car.halfSize + thing.halfSize + Vec2{kMargin, kMargin}, horizonOf(thing.kind)),
          nearMiss(thing, y, hit.half + Vec2{kNearMiss, kNearMiss}, horizonOf(thing.kind)) {}
};

float RoadSteering::gain(const Thing& thing, const Row& row, Vec2 at) {
    if (thing.kind != Kind::Pickup) return 0;
    const std::optional<float> enter = meets(thing, at.x, row.touch, horizonOf(thing.kind));
    return enter ? kPickupPull / (1 + *enter) : 0;
}

float RoadSteering::danger(const Thing& thing, const Row& row, Vec2 at) {
    switch (thing.kind) {
        case Kind::Bullet:
            return runsInto(thing, at.x, row.hit, row.nearMiss, horizonOf(thing.kind), kBulletPush);
        case Kind::Lethal:
            return runsInto(thing, at.x, row.hit, row.nearMiss, horizonOf(thing.kind), kCrashPush);
        default:
            return 0;
    }
}

// The pull of an enemy car to shoot at from the column at x: a car or gunner far enough ahead to be shot down
// before it comes (the row decides that), or the boss.
float RoadSteering::laneGain(const Thing& thing, float x) {
    switch (thing.kind) {
        case Kind::Car:
        case Kind::Gunner:
            return kShootPull * nearness(std::abs(x - thing.position.x) - 0.5f, 1.5f);
        case Kind::Boss:
            return kShootPull * nearness(std::abs(x - thing.position.x) - 1, 3);
        default:
            return 0;
    }
}

// A missile warning's push on the column at x.
float RoadSteering::laneDanger(const Thing& thing, const Car& car, float x) {
    if (thing.kind != Kind::Warning) return 0;
    const float gap = std::abs(x - thing.position.x) - thing.halfSize.x - car.halfSize.x - kMargin;
    return kCrashPush * nearness(gap, 0.8f);
}

// A gunner close by fires from too near to dodge.
float RoadSteering::pointBlank(const Thing& thing, const Car& car, Vec2 at) {
    const float gap = (thing.position - at).length() - thing.halfSize.x - car.halfSize.x;
    return thing.position.y > at.y ? kPointBlankPush * nearness(gap, kPointBlankWidth) : 0;
}

// The value and the risk of every place. Each place sums what the things mean for it in the things' order; a thing
// that means nothing for a place adds nothing to it.
struct RoadSteering::Field {
    std::array<std::array<float, kRows>, kColumns> value{}, risk{};

    void add(const Thing& thing, const Car& car) {
        if (countsByLane(thing.kind)) return addByLane(thing, car);
        const bool pickup = thing.kind == Kind::Pickup;  // a gain only; the others are dangers only
        for (int row = 0; row < kRows; ++row) {
            const float y = place(0, row).y;
            const auto [first, last] = columnsReached(thing, car, y);
            if (first > last) continue;
            const Row reaches(thing, car, y);
            for (int column = first; column <= last; ++column) {
                const Vec2 at = place(column, row);
                if (pickup)
                    value[column][row] += gain(thing, reaches, at);
                else
                    risk[column][row] += danger(thing, reaches, at);
            }
        }
    }

    // What a thing counted by its lane means: its pull (and a warning's push) depends on the column only, so it
    // is worked out once per column; its crash only counts near the columns its course crosses.
    void addByLane(const Thing& thing, const Car& car) {
        std::array<float, kColumns> pull{}, push{};
        for (int column = 0; column < kColumns; ++column) {
            const float x = place(column, 0).x;
            pull[static_cast<size_t>(column)] = laneGain(thing, x);
            push[static_cast<size_t>(column)] = laneDanger(thing, car, x);
        }
        const bool crashes = thing.kind == Kind::Car || thing.kind == Kind::Gunner;
        for (int row = 0; row < kRows; ++row) {
            const auto r = static_cast<size_t>(row);
            const float y = place(0, row).y;
            if (thing.kind == Kind::Boss || thing.position.y - y >= kShootAhead)
                for (size_t c = 0; c < kColumns; ++c) value[c][r] += pull[c];
            if (thing.kind == Kind::Warning)
                for (size_t c = 0; c < kColumns; ++c) risk[c][r] += push[c];
            if (!crashes) continue;
            const Row reaches(thing, car, y);
            const auto [first, last] = columnsCrossed(thing, reaches.nearMiss);
            const auto crash = [&](int column) {
                return column >= first && column <= last ? runsInto(thing, place(column, row).x, reaches.hit,
                                                                    reaches.nearMiss, horizonOf(thing.kind), kCrashPush)
                                                         : 0;
            };
            if (thing.kind == Kind::Gunner) {
                for (int column = 0; column < kColumns; ++column)
                    risk[static_cast<size_t>(column)][r] += crash(column) + pointBlank(thing, car, place(column, row));
            } else {
                for (int column = first; column <= last; ++column)
                    risk[static_cast<size_t>(column)][r] += crash(column);
            }
        }
    }

    // What standing at a place is worth: its value less its risk, the worst risk on the way there and the cost of
    // moving, plus a little for staying with the last choice.
    float score(int column, int row, const Car& car, Vec2 lastTarget) const {
        const Vec2 at = place(column, row);
        float onTheWay = 0;
        for (int i = 1; i < kWaySamples; ++i) {
            const auto [c, r] = cellOf(Vec2::lerp(car.position, at, static_cast<float>(i) / kWaySamples));
            onTheWay = std::max(onTheWay, risk[c][r]);
        }
        return value[column][row] - risk[column][row] - kOnTheWay * onTheWay -
               kMoveCost * (at - car.position).length() - kHomeCost * std::abs(at.y - kHomeY) +
               kKeep * nearness((at - lastTarget).length(), 1);
    }
    // The score with no risk on the way and the whole of staying: never below the score, as every step of the
    // sum rounds the same way with a part no smaller.
    float bound(int column, int row, const Car& car) const {
        const Vec2 at = place(column, row);
        return value[column][row] - risk[column][row] - kMoveCost * (at - car.position).length() -
               kHomeCost * std::abs(at.y - kHomeY) + kKeep;
    }
};

Vec2 RoadSteering::target(const std::vector<Thing>& things, const Car& car, Vec2 lastTarget) {
    Field field;
    for (const Thing& thing : things) field.add(thing, car);
    // The best place scores at least as well as the last choice's: a place bound below that, or not above the best
    // so far, cannot be the first best and is passed by unscored.
    const auto [lastColumn, lastRow] = cellOf(lastTarget);
    const float reached = field.score(lastColumn, lastRow, car, lastTarget);
    Vec2 best = car.position;
    float bestScore = -std::numeric_limits<float>::max();
    for (int column = 0; column < kColumns; ++column)
        for (int row = 0; row < kRows; ++row) {
            const float bound = field.bound(column, row, car);
            if (bound < reached || bound <= bestScore) continue;
            const float score = field.score(column, row, car, lastTarget);
            if (score > bestScore) best = place(column, row), bestScore = score;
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

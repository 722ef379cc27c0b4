#pragma once

#include <vector>

#include "autoplay/RoadSight.h"
#include "engine/Vec2.h"

namespace gb {

class AutoPlayHands;

// Steers the player's car with a held finger. Where to goes by a potential field over the lower road: each
// place the car could stand is scored by the pickups that would run into it and the enemy cars ahead it would
// shoot from there, against the bullets, cars, missiles and obstacles that would run into it, weighed by how
// soon they come. A place is only as safe as the way to it; moving, and leaving the last choice or the home
// row, cost a little, so the car does not wander.
class RoadSteering {
public:
    static constexpr float kRoadHalfWidth = 10.5f;
    // The rows the car keeps to, and the one it comes back to.
    static constexpr float kLowY = -19, kHighY = -7, kHomeY = -12;

    // The place on the road to drive to.
    static Vec2 target(const std::vector<RoadSight::Thing>& things, const RoadSight::Car& car, Vec2 lastTarget);
    // Moves the held finger by one frame's worth toward putting the car at `to`: puts it down when none is, and
    // grips anew when it nears the screen's side.
    static void steer(AutoPlayHands& hands, Vec2 to);

private:
    struct Row;
    struct Field;
    // What one thing on the road that runs into the car means for it standing at `at` on the row: a gain (a
    // pickup), or a danger (a bullet, an obstacle).
    static float gain(const RoadSight::Thing& thing, const Row& row, Vec2 at);
    static float danger(const RoadSight::Thing& thing, const Row& row, Vec2 at);
    // What a thing counted by its lane (an enemy car, the boss, a missile warning) means for a column at x.
    static float laneGain(const RoadSight::Thing& thing, float x);
    static float laneDanger(const RoadSight::Thing& thing, const RoadSight::Car& car, float x);
    static float pointBlank(const RoadSight::Thing& thing, const RoadSight::Car& car, Vec2 at);
};

}  // namespace gb

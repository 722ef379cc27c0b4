#pragma once

#include <vector>

#include "autoplay/RoadSight.h"

namespace gb {

class AutoPlayHands;

// Steers the player's car with a held finger. Where to goes by a potential field across the road: each lane is
// scored by the pickups it would catch and the enemy cars far ahead it would shoot, against the bullets, cars,
// missiles and obstacles it would meet, weighed by how soon they arrive; moving and leaving the last choice
// cost a little, so the car does not wander.
class RoadSteering {
public:
    static constexpr float kRoadHalfWidth = 10.5f;

    // The x across the road to drive to.
    static float target(const std::vector<RoadSight::Thing>& things, const RoadSight::Car& car, float lastTarget);
    // The lane's score for one thing on the road.
    static float laneScore(const RoadSight::Thing& thing, const RoadSight::Car& car, float x);
    // Moves the held finger by one frame's worth toward putting the car at x: puts it down when none is, and
    // grips anew when it nears the screen's side.
    static void steer(AutoPlayHands& hands, float x);
};

}  // namespace gb

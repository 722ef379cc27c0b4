/*
 * Runs the steering choice of RoadSteering over a table of road scenes and compares the place it
 * returns with an expected one. A row holds the things in sight, the car's place, the last choice
 * and the expected target. Most rows hold one thing or none, so a failure points at one rule, and
 * the final row puts all seven things together.
 */
#include <gtest/gtest.h>

#include <vector>

#include "autoplay/RoadSteering.h"

namespace gb {
namespace {

using Kind = RoadSight::Kind;
using Thing = RoadSight::Thing;

// Half sizes, the same as those of the gunner and the car below, so the player's car covers 1.8 by
// 3.2 units.
constexpr Vec2 kCarHalf{0.9f, 1.6f};

struct Case {
    const char* name;
    std::vector<Thing> things;
    Vec2 car;
    Vec2 last;
    Vec2 target;
};

// Places lie every half unit across and every unit along the lower road; the home row is y = -12.
TEST(RoadSteeringTest, ChoosesThePlaceWorthMost) {
    // The braces give kind, place, velocity and half size: falling at 14 from y = -6, this bullet
    // covers the 6 units to the home row in 6 / 14, about 0.43.
    const Thing bulletAtHome{Kind::Bullet, {0, -6}, {0, -14}, {0.3f, 0.3f}};
    const Thing pickupLeft{Kind::Pickup, {-4, -2}, {0, -8}, {0.6f, 0.6f}};
    const Thing gunner{Kind::Gunner, {3, 2}, {0, -5}, {0.9f, 1.6f}};
    const Thing car{Kind::Car, {-3, 4}, {0, -10}, {0.9f, 1.6f}};
    const Thing warning{Kind::Warning, {0.5f, -4}, {}, {1.2f, 1.2f}};
    const Thing boss{Kind::Boss, {2, 6}, {1, 0}, {4, 3.2f}};
    const Thing obstacle{Kind::Lethal, {-1, -3}, {0, -12}, {1, 1}};
    const Case cases[] = {
        {"nothing near: it stays where it heads", {}, {0, -12}, {0, -12}, {0, -12}},
        // The last choice is the best place: its score is the bar every other place is measured against.
        {"nothing near: it goes on to the last choice", {}, {0, -12}, {3, -12}, {3, -12}},
        {"nothing near: it goes on up the road", {}, {0, -12}, {0, -9}, {0, -9}},
        {"nothing near: a far last choice is given up", {}, {0, -12}, {8, -18}, {0, -12}},
        {"nothing near: the nearest place", {}, {0.2f, -12}, {0.2f, -12}, {0, -12}},
        {"a bullet falling on it: back and aside, clear of its way", {bulletAtHome}, {0, -12}, {0, -12}, {7, -15}},
        {"a pickup coming down on its left: up to meet it", {pickupLeft}, {0, -12}, {0, -12}, {-2.5f, -7}},
        {"a gunner ahead: shot at from aside", {gunner}, {0, -12}, {0, -12}, {2.5f, -12}},
        {"a car far up its lane: shot at", {car}, {-3, -12}, {-3, -12}, {-3, -12}},
        {"a missile warning over it: out of the lane", {warning}, {0, -12}, {0, -12}, {-9.5f, -12}},
        {"the boss: shot at", {boss}, {0, -12}, {0, -12}, {0, -12}},
        {"an obstacle coming down on it", {obstacle}, {-1, -12}, {-1, -12}, {8, -19}},
        {"all of them",
         {pickupLeft, gunner, car, warning, boss, obstacle, bulletAtHome},
         {0, -12},
         {1, -11},
         {-9.5f, -19}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vec2 target = RoadSteering::target(c.things, {c.car, kCarHalf}, c.last);
        // The expected places lie on half units, which a float holds exactly.
        EXPECT_FLOAT_EQ(target.x, c.target.x);
        EXPECT_FLOAT_EQ(target.y, c.target.y);
    }
}

}  // namespace
}  // namespace gb

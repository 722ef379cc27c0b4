#pragma once

#include <unordered_map>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Vec2.h"

namespace gb {

// What the scripted player sees on the road, frame by frame, from the live scene objects: the pickups to
// catch, the enemy bullets, cars, missiles, missile warnings and obstacles to keep clear of, each with its
// motion estimated from the last frames; and the pickups that vanished on the player's car (caught).
class RoadSight {
public:
    // Gunner: an enemy car that fires at the player's car.
    enum class Kind { Pickup, Bullet, Car, Gunner, Boss, Lethal, Warning };
    struct Thing {
        Kind kind = Kind::Pickup;
        Vec2 position;
        Vec2 velocity;  // units per second
        Vec2 halfSize;
    };
    // The player's car as the road sees it.
    struct Car {
        Vec2 position;
        Vec2 halfSize;
    };

    // Looks at the road after a frame of dt seconds.
    void look(const Car& car, float dt);
    // Forgets what was seen (a new run).
    void reset();

    const std::vector<Thing>& things() const { return mThings; }
    // Pickups that vanished touching the car since the last reset.
    int caught() const { return mCaught; }

private:
    struct Seen {
        Handle<GameObject> object;
        Thing thing;
        int frame = 0;
    };
    void see(GameObject& object, Kind kind, Vec2 halfSize, float dt);
    // The motion of a thing seen for the first time.
    Vec2 firstGuess(Kind kind, Vec2 position) const;
    // Counts a pickup that went while touching the car.
    void vanished(const Seen& seen, const Car& car);

    std::unordered_map<const GameObject*, Seen> mSeen;
    std::vector<Thing> mThings;
    Car mCar;
    int mFrame = 0;
    int mCaught = 0;
};

}  // namespace gb

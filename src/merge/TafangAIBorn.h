#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Vec2.h"

namespace gb {

class Transform;

// An enemy spawn point of the battle strip, one per lane: every kMinInterval to kMaxInterval seconds (the first
// time within 10 s) it takes a random enemy from the pool, places it here under the controller's enemy parent and
// gives it fresh health. A level takes about ten kills, so the three lanes' rate sets how fast levels, and the
// enemies' health with them, climb: quick enough that a new player's income soon meets the build price, slow
// enough that the enemies' health does not outrun the war cars bought. A spawn that falls due while the lane's
// entry is still taken by an enemy waits until that enemy has driven on, so enemies of one lane never overlap.
//
// The interval follows how far the best car reached is ahead of the level (`Pace`): while the war cars outclass the
// enemies by kFarAhead levels or more (the first minutes of a profile) enemies come a little sooner, so the strip is
// not empty most of the time and the level catches up; once the level is within kCaughtUp of the best car, enemies
// live a while and come twice as often, so a few of them are on the strip and the weaker ones keep paying.
class TafangAIBorn : public Component {
public:
    static constexpr float kMinInterval = 16;
    static constexpr float kMaxInterval = 32;
    static constexpr int kFarAhead = 5;
    static constexpr float kFarAheadPace = 0.7f;
    static constexpr int kCaughtUp = 1;
    static constexpr float kCaughtUpPace = 0.5f;
    static constexpr float kEntryHeights = 1.6f;  // clear distance below the spawn point, in enemy heights

    float createAITime = 0;
    float times = 0;

    void awake() override;
    void update(float dt) override;

    // The factor of the spawn interval when the best car reached is `ahead` levels above the experience level.
    static float Pace(int ahead);
    // Whether no live enemy of this lane is still within kEntryHeights of its own height below the spawn point.
    bool EntryClear() const;

private:
    static float CurrentPace();
    // Whether a live enemy sits within the entry below the spawn point.
    static bool Blocks(const Transform& enemy, Vec2 spawn);
    void CreateAI();

    // The enemy the last look found in the entry: while the entry stays taken it is usually still the one.
    mutable Handle<Transform> mBlocker;
};

}  // namespace gb

#pragma once

#include "engine/Component.h"

namespace gb {

// An enemy spawn point of the battle strip, one per lane: every kMinInterval to kMaxInterval seconds (the first
// time within 10 s) it takes a random enemy from the pool, places it here under the controller's enemy parent and
// gives it fresh health. A level takes about ten kills, so the three lanes' rate sets how fast levels, and the
// enemies' health with them, climb: quick enough that a new player's income soon meets the build price, slow
// enough that the enemies' health does not outrun the war cars bought. A spawn that falls due while the lane's
// entry is still taken by an enemy waits until that enemy has driven on, so enemies of one lane never overlap.
class TafangAIBorn : public Component {
public:
    static constexpr float kMinInterval = 16;
    static constexpr float kMaxInterval = 32;
    static constexpr float kEntryHeights = 1.6f;  // clear distance below the spawn point, in enemy heights

    float createAITime = 0;
    float times = 0;

    void awake() override;
    void update(float dt) override;

    // Whether no live enemy of this lane is still within kEntryHeights of its own height below the spawn point.
    bool EntryClear() const;

private:
    void CreateAI();
};

}  // namespace gb

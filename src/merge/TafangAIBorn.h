#pragma once

#include "engine/Component.h"

namespace gb {

// An enemy spawn point of the battle strip, one per lane: every kMinInterval to kMaxInterval seconds (the first
// time within 10 s) it takes a random enemy from the pool, places it here under the controller's enemy parent and
// gives it fresh health. A level takes about ten kills, so the three lanes' rate sets how fast levels, and the
// enemies' health with them, climb: quick enough that a new player's income soon meets the build price, slow
// enough that the enemies' health does not outrun the war cars bought.
class TafangAIBorn : public Component {
public:
    static constexpr float kMinInterval = 16;
    static constexpr float kMaxInterval = 32;

    float createAITime = 0;
    float times = 0;

    void awake() override;
    void update(float dt) override;

private:
    void CreateAI();
};

}  // namespace gb

#pragma once

#include "engine/Component.h"

namespace gb {

// A missile of the barrage: flies up through the strip (enemies it touches are removed without reward) and,
// once it has left at the top, makes the barrage ready again. It keeps flying while the game is paused.
class TafangMissile : public Component {
public:
    // Physics layer of missiles: an enemy touching this layer is removed without coins or experience.
    static constexpr int kLayer = 16;
    // World units per second.
    static constexpr float kSpeed = 5;
    // Anchored height at which it has left the strip.
    static constexpr float kLeaveHeight = 3000;

    void update(float dt) override;
};

}  // namespace gb

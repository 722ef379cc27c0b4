#pragma once

#include "engine/Sprite.h"

namespace gb {

class Resources;

// The war-car pictures of the merge mode, drawn from shapes: "Atals/Heros" holds sprites "1" to "20".
// Each id has its own colour; the body shape changes every four ids and the tier (stripes, guns) within them,
// so neighbouring levels differ at a glance.
class CarArt {
public:
    static constexpr int kCarCount = 20;

    static void registerAtlases(Resources& resources);
    static Sprite warCar(int id);
    static Color carColor(int id);
};

}  // namespace gb

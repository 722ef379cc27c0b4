#pragma once

#include "engine/Sprite.h"

namespace gb {

class Resources;

// The road mode's player cars seen from above, drawn from shapes: "Atals/RoadCars" holds sprites "1" to "8",
// one colour and trim per car of the cars table; also the level map's lock and arrow ("Atals/RoadMenu").
class RoadCarArt {
public:
    static constexpr int kCarCount = 8;
    static constexpr const char* kCarAtlas = "Atals/RoadCars";
    static constexpr const char* kMenuAtlas = "Atals/RoadMenu";

    static void registerAtlases(Resources& resources);
    static Sprite playerCar(int id);
};

}  // namespace gb

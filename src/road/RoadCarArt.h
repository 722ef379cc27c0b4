#pragma once

namespace gb {

// The road mode's player cars: "Atals/RoadCars" holds the art files "1" to "8", one a car of the cars table;
// "Atals/RoadMenu" the level map's "Lock" and "Arrow" and the menu's "Gift".
class RoadCarArt {
public:
    static constexpr int kCarCount = 8;
    static constexpr const char* kCarAtlas = "Atals/RoadCars";
    static constexpr const char* kMenuAtlas = "Atals/RoadMenu";
};

}  // namespace gb

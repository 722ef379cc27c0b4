#pragma once

#include "engine/Vec2.h"

namespace gb {

class Door;
class TafangUIManager;

// Where the war cars stand on the battle strip: two rows of five places, filled from the middle outwards, so no
// two cars cover each other and every level badge stays readable. A car keeps its place until it is called back.
class WarCarFormation {
public:
    static constexpr int kColumns = 5;
    static constexpr float kColumnPitch = 216;  // cars are 150 wide
    static constexpr float kFrontRow = 110;     // the badge under the car clear of the garage and the counter
    static constexpr float kRowPitch = 160;     // and 150 high

    // The anchored position (under the war cars' parent) of place `index` (0 = front middle).
    static Vec2 Place(int index);
    // The first place no war car on the strip holds, for the car sent from `door`.
    static int FreePlace(const TafangUIManager& manager, const Door& door);
};

}  // namespace gb

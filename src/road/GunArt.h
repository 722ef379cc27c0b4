#pragma once

namespace gb {

// The gun art of the road-mode cars, "Atals/Guns": barrels "Gun001LV0".."Gun001LV16" (warmer with the main-gun
// level) and mounts "GunGround1".."GunGround5" (by barrel count). The battle and the car-change screen both
// draw from it.
class GunArt {
public:
    static constexpr const char* kAtlas = "Atals/Guns";
};

}  // namespace gb

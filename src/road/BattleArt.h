#pragma once

namespace gb {

class Resources;

// The battle's pictures, drawn from shapes: "Atals/Props" (the pickups and power-up icons: "Dollar", "moneys",
// "SpeedUp", "Magnet", "Double", "LifeUp", "HurtUp", "Diamond", the stars), "Atals/Guns" (barrels "Gun001LV0"
// .. "Gun001LV16" and bases "GunGround1".."GunGround5") and "Atals/Battle" (road tile, bullets, flashes,
// explosion, the speed-up glow, backdrops).
class BattleArt {
public:
    static constexpr const char* kBattleAtlas = "Atals/Battle";

    static void registerAtlases(Resources& resources);
};

}  // namespace gb

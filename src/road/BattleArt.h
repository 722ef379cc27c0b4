#pragma once

namespace gb {

// The battle's art folders: "Atals/Props" (the pickups and power-up icons: "Dollar", "moneys", "SpeedUp",
// "Magnet", "Double", "LifeUp", "HurtUp", "Diamond", the stars) and "Atals/Battle" (road tile, bullets, flashes,
// explosion, the speed-up glow, the roadside backdrops "Grass", "Desert" and "Snow").
class BattleArt {
public:
    static constexpr const char* kBattleAtlas = "Atals/Battle";
};

}  // namespace gb

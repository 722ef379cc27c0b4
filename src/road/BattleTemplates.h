#pragma once

namespace gb {

class Resources;

// The battle's templates: the car models "HeroCars/<name>" of the cars table with their guns, the bullets
// "bullet00".."bullet04" and "AI_bullet02", the effects "Explosion02", "Effects/bulletFire" and "Effects/CoinBurst",
// the pickups
// ("Dollar", "moneys", "Double", "SpeedUp", "Magnet", "HurtUp", "LifeUp", "Diamond"), the power-up strip
// "TimeStrip" and the 3-2-1 countdown windows
// "UI/321" and "UI/321Chinese" (the Chinese build's).
class BattleTemplates {
public:
    static void registerAll(Resources& resources);
};

}  // namespace gb

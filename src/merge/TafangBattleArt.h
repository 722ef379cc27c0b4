#pragma once

#include "engine/Sprite.h"

namespace gb {

class Resources;

// Pictures of the battle strip, drawn from shapes. "Atals/TafangEnemies" holds the enemy cars "AI1", "AI2",
// "AI3" and "Tafang_Oil" (all facing down) and the missile "TafangMissile"; "Atals/TafangEffects" holds the
// explosions "blast" and "oilBlast" and the hit spark "spark".
class TafangBattleArt {
public:
    static constexpr const char* kEnemyAtlas = "Atals/TafangEnemies";
    static constexpr const char* kEffectAtlas = "Atals/TafangEffects";
    // The damage number rising from a hit: a critical hit's larger and red, an ordinary one's smaller and white.
    static constexpr Color kCritNumber = Color::hex(0xFF1744);
    static constexpr Color kHitNumber = Color::hex(0xFFFFFF);
    static constexpr float kCritNumberSize = 46;
    static constexpr float kHitNumberSize = 30;
    // The coin that flies from a kill to the money counter.
    static constexpr Color kFlyingCoin = Color::hex(0xFFD54F);

    static void registerAtlases(Resources& resources);
    static Sprite enemy(int kind);
    static Sprite oilTanker();
    static Sprite missile();
    static Sprite blast(const char* name, Color core, Color ring);
    static Sprite spark();
};

}  // namespace gb

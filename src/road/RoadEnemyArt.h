#pragma once

#include <string>

#include "engine/Sprite.h"

namespace gb {

// The enemies' art files in "Atals/RoadEnemies": cars "AI1".."AI9" (nose down), bosses "Boss" and "MiniBoss",
// "Missile", "Warning", "Obstacle", "Obstacle 1", "BossBullet", "OilBlast", "BloodBack", "BloodFill", "StarOn"
// and "StarOff".
class RoadEnemyArt {
public:
    static constexpr const char* kAtlas = "Atals/RoadEnemies";

    static const Sprite* sprite(const std::string& name);
};

}  // namespace gb

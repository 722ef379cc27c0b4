#pragma once

#include <string>

#include "engine/Component.h"

namespace gb {

// One bullet pattern of a boss: a fan of bullets from the battle pool, fired at once around the object's
// down direction.
class ShotPattern : public Component {
public:
    static constexpr const char* kBulletTemplate = "BossBullet/Bullet";

    std::string bulletPath = kBulletTemplate;
    int count = 5;
    float spread = 60;  // degrees between the outer bullets
    float turn = 0;     // degrees added to the whole fan after every shot (spirals)

    // Spawns the fan; gives the number of bullets placed.
    int Fire();
    int shots() const { return mShots; }

private:
    int mShots = 0;
};

}  // namespace gb

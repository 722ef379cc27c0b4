#pragma once

namespace gb {

class Resources;

// Builds the enemies' templates: the cars "AICars/AI1".."AI9", the carriers "AICars/Missile", the obstacles
// "AICars/Obstacle" and "AICars/Obstacle 1", the bosses "Boss/Boss1".."6" and "Boss/MiniBoss1".."6", the
// bullet patterns under "BossBullet/ShotPattern/", the boss bullet and the oil explosion.
class RoadEnemyTemplates {
public:
    static void registerTemplates(Resources& resources);
};

}  // namespace gb

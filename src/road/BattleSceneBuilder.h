#pragma once

namespace gb {

class Scene;

// Builds the battle scene "001": camera rig, road, roadside layer, the enemy spawners' places (objects
// "Enemies/AICarBorn0".."AICarBorn2", which the enemy side equips), the player car and the head-up display
// "Canvas" (MatchUIManger), under which the battle's windows open.
class BattleSceneBuilder {
public:
    static constexpr const char* kSceneName = "001";
    static constexpr float kCameraHalfHeight = 22;
    static constexpr float kHeroStartY = -12;

    static void build(Scene& scene);
};

}  // namespace gb

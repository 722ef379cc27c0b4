#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/SceneConfig.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace gb {

class GameObject;

// The level mode's enemy spawner: every createAICarTime seconds of play it takes one enemy, picked by the
// level's weights, from the battle pool at its own place. Idle in the endless war and outside GAMING.
class AICarBorn : public Component {
public:
    static constexpr const char* kCarFolder = "AICars/";

    Handle<GameObject> shadowMove;
    float createAICarTime = 3;
    SceneConfig sceneConfig;
    float times = 0;
    std::vector<float> carRandoms;
    std::vector<std::string> carNames;
    // Index into carNames -> template path.
    std::map<int, std::string> carValue;

    // Reads the level's enemies: one weight and one template per usable entry of its cars.
    void Init();
    // The template index of the next car, or -1 when the level has none.
    int IntProbabilityValue() const;
    // Spawns one car; null when the level has none.
    GameObject* CreateAICar();
    static int Inder(const std::vector<float>& weights);

    void start() override;
    void update(float dt) override;

private:
    float NextSpawnTime() const;
};

}  // namespace gb

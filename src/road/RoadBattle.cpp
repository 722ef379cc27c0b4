#include "road/RoadBattle.h"

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "road/BattleSceneBuilder.h"
#include "road/BattleTemplates.h"
#include "road/RoadCarArt.h"

namespace gb {

void RoadBattle::registerContent(Engine& engine) {
    RoadCarArt::registerAtlases(engine.resources());
    BattleTemplates::registerAll(engine.resources());
    engine.scenes().registerScene(BattleSceneBuilder::kSceneName, BattleSceneBuilder::build);
}

}  // namespace gb

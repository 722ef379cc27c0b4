/*
 * Sets up everything the battle scene needs in one call: templates, enemy content, the battle
 * link, the score uploader and the scene itself. The scene is registered as a builder function,
 * not built here.
 */
#include "road/RoadBattle.h"

#include <memory>

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "road/BattleLink.h"
#include "road/BattleSceneBuilder.h"
#include "road/BattleTemplates.h"
#include "road/CloudScoreUploader.h"
#include "road/RoadEnemies.h"

namespace gb {

void RoadBattle::registerContent(Engine& engine) {
    BattleTemplates::registerAll(engine.resources());
    RoadEnemies::registerContent(engine);
    BattleLink::Install();
    RoadScoreUploader::Install(std::make_unique<CloudScoreUploader>());
    engine.scenes().registerScene(BattleSceneBuilder::kSceneName, BattleSceneBuilder::build);
}

}  // namespace gb

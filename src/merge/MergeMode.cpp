#include "merge/MergeMode.h"

#include "core/CarArt.h"
#include "core/GameSounds.h"
#include "engine/Engine.h"
#include "merge/BattleStripTemplates.h"
#include "merge/HomeSceneBuilder.h"
#include "merge/MergeSceneBuilder.h"
#include "merge/RewardPanelTemplates.h"
#include "merge/TafangShopTemplates.h"

namespace gb {

void MergeMode::registerContent(Engine& engine) {
    CarArt::registerAtlases(engine.resources());
    GameSounds::registerAll(engine.resources());
    BattleStripTemplates::registerAll(engine.resources());
    MergeSceneBuilder::registerTemplates(engine.resources());
    TafangShopTemplates::registerAll(engine.resources());
    RewardPanelTemplates::registerAll(engine.resources());
    MergeSceneBuilder::registerScene(engine.scenes());
    HomeSceneBuilder::registerScene(engine.scenes());
}

}  // namespace gb

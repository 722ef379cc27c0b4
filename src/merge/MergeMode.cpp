/*
 * Puts the merge mode's sounds, templates and other content into the engine's resources and its
 * two scenes into the scene manager. It has to run before either scene is loaded, because
 * loadScene finds a scene by the name registered here.
 */
#include "merge/MergeMode.h"

#include "core/GameSounds.h"
#include "core/Localisation.h"
#include "engine/Engine.h"
#include "merge/BattleStripTemplates.h"
#include "merge/CelebrationTemplates.h"
#include "merge/HomeSceneBuilder.h"
#include "merge/MergeSceneBuilder.h"
#include "merge/RankingTemplates.h"
#include "merge/RewardPanelTemplates.h"
#include "merge/StudyTemplates.h"
#include "merge/TafangShopTemplates.h"

namespace gb {

void MergeMode::registerContent(Engine& engine) {
    GameSounds::registerAll(engine.resources());
    BattleStripTemplates::registerAll(engine.resources());
    MergeSceneBuilder::registerTemplates(engine.resources());
    RankingTemplates::registerAll(engine.resources());
    TafangShopTemplates::registerAll(engine.resources());
    RewardPanelTemplates::registerAll(engine.resources());
    CelebrationTemplates::registerAll(engine.resources());
    StudyTemplates::registerAll(engine.resources());
    // Hands over a builder function only; the scene's objects come into being when it is loaded.
    MergeSceneBuilder::registerScene(engine.scenes());
    Localisation::registerContent(engine.resources());
    HomeSceneBuilder::registerScene(engine.scenes());
}

}  // namespace gb

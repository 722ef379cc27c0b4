/*
 * Makes the menu available: sounds and window templates go into the engine's resources, and the
 * menu scene's name is tied to the function that builds it.
 */
#include "road/RoadMenu.h"

#include "core/GameSounds.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "road/MainSceneBuilder.h"
#include "road/MainUIManager.h"
#include "road/MenuWindowBuilder.h"

namespace gb {

void RoadMenu::registerContent(Engine& engine) {
    GameSounds::registerAll(engine.resources());
    MenuWindowBuilder::registerTemplates(engine.resources());
    engine.scenes().registerScene(MainUIManager::kMenuScene, MainSceneBuilder::build);
}

}  // namespace gb

#include "app/GameContent.h"

#include "core/Localisation.h"
#include "engine/Engine.h"
#include "merge/MergeMode.h"
#include "road/RoadBattle.h"
#include "road/RoadMenu.h"

namespace gb {

void GameContent::registerAll(Engine& engine) {
    Localisation::registerContent(engine.resources());
    MergeMode::registerContent(engine);
    RoadMenu::registerContent(engine);
    RoadBattle::registerContent(engine);
}

}  // namespace gb

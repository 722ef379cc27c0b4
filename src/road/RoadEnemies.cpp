/*
 * Hands the engine's resources to the two template builders, enemies first and then the end-of-run
 * windows.
 */
#include "road/RoadEnemies.h"

#include "engine/Engine.h"
#include "road/RoadEndTemplates.h"
#include "road/RoadEnemyTemplates.h"

namespace gb {

void RoadEnemies::registerContent(Engine& engine) {
    RoadEnemyTemplates::registerTemplates(engine.resources());
    RoadEndTemplates::registerTemplates(engine.resources());
}

}  // namespace gb

#include "road/RoadEnemies.h"

#include "engine/Engine.h"
#include "road/RoadEndTemplates.h"
#include "road/RoadEnemyArt.h"
#include "road/RoadEnemyTemplates.h"

namespace gb {

void RoadEnemies::registerContent(Engine& engine) {
    RoadEnemyArt::registerAtlas(engine.resources());
    RoadEnemyTemplates::registerTemplates(engine.resources());
    RoadEndTemplates::registerTemplates(engine.resources());
}

}  // namespace gb

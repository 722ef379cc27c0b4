/*
 * Fetches enemy sprites by name from one atlas of the current engine.
 */
#include "road/RoadEnemyArt.h"

#include "engine/Engine.h"
#include "engine/Resources.h"

namespace gb {

const Sprite* RoadEnemyArt::sprite(const std::string& name) {
    return Engine::current().resources().sprite(kAtlas, name);
}

}  // namespace gb

#pragma once

namespace gb {

class Engine;

// Registers the road's enemies and end-of-run windows with an engine: their art, the enemy, boss and pattern
// templates and the window templates.
class RoadEnemies {
public:
    static void registerContent(Engine& engine);
};

}  // namespace gb

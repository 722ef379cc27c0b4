#pragma once

namespace gb {

class Engine;

// Registers the road mode's menu with an engine: the scene "Main", its window templates under "UI/" and the
// car and map pictures.
class RoadMenu {
public:
    static void registerContent(Engine& engine);
};

}  // namespace gb

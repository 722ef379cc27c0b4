#pragma once

namespace gb {

class Engine;

// Registers the road battle with an engine: the scene "001", its templates and pictures.
class RoadBattle {
public:
    static void registerContent(Engine& engine);
};

}  // namespace gb

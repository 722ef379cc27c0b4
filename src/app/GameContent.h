#pragma once

namespace gb {

class Engine;

// Registers every scene, template, atlas and clip of the game with the engine.
class GameContent {
public:
    static void registerAll(Engine& engine);
};

}  // namespace gb

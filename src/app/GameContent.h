#pragma once

namespace gb {

class Engine;

// Registers every scene, template, atlas and clip of the game with the engine, and starts the services that
// live across scenes (build settings, analytics).
class GameContent {
public:
    static void registerAll(Engine& engine);
    static void startServices(Engine& engine);
};

}  // namespace gb

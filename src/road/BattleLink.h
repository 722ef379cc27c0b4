#pragma once

namespace gb {

// Connects the enemies, the end-of-run windows and the endless-war generator to the battle they play in: fills
// RoadRun's hooks from the player car, the road, the pickups and the head-up display, and EndlessWarLink's from
// the endless-war generator, and the settings screen's pause window. Every hook looks its target up when called,
// so it follows scene loads.
class BattleLink {
public:
    static void Install();
};

}  // namespace gb

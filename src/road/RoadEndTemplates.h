#pragma once

namespace gb {

class Resources;

// Builds the end-of-run windows: "UI/Relife" (the counted revive, OVER), "UI/RelifeSimple" (Relife),
// "UI/GameOver" (the level result) and "UI/EndLessSummary" (the endless summary).
class RoadEndTemplates {
public:
    static void registerTemplates(Resources& resources);
};

}  // namespace gb

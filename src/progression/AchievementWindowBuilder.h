#pragma once

namespace gb {

class GameObject;
class Resources;

// The achievements window "UI/Achievement" (two entries, achievements and daily objectives, each opening its
// list) and the list item "UI/missionItem".
class AchievementWindowBuilder {
public:
    static void registerTemplates(Resources& resources);
    // Gives a menu button (its caption its only child) the red dot and the daily badge of both lists, each
    // shown when something of its list can be claimed.
    static void AddMenuEntries(GameObject& button);
};

}  // namespace gb

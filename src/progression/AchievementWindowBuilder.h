#pragma once

namespace gb {

class Resources;

// The achievements window "UI/Achievement" (two entries, achievements and daily objectives, each opening its
// list) and the list item "UI/missionItem".
class AchievementWindowBuilder {
public:
    static void registerTemplates(Resources& resources);
};

}  // namespace gb

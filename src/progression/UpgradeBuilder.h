#pragma once

namespace gb {

class Resources;

// The template of the upgrade panel "UI/Upgrade" (eight rows, the bonuses of a car not owned) and of the
// marker "developRed".
class UpgradeBuilder {
public:
    static void registerTemplates(Resources& resources);
};

}  // namespace gb

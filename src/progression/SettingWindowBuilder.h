#pragma once

namespace gb {

class Resources;

// The templates of the settings window "UI/Setting" and the battle's pause window "UI/Pause" (the settings
// rows with continue, restart and home).
class SettingWindowBuilder {
public:
    static void registerTemplates(Resources& resources);
};

}  // namespace gb

#pragma once

namespace gb {

class Resources;

// Registers the settings, pause, upgrade and car-change windows and their pictures.
class SettingsContent {
public:
    static void registerTemplates(Resources& resources);
};

}  // namespace gb

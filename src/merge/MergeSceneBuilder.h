#pragma once

namespace gb {

class Resources;
class SceneManager;

// Lays out the merge mode for the 1080 x 1920 portrait canvas: the scene "Tafang" and the templates it loads
// ("UI/Door", "UI/TafangTopUI") with the slot pictures.
class MergeSceneBuilder {
public:
    static constexpr const char* kSceneName = "Tafang";
    // Canvas height (from the bottom) of the battle zone's lower edge.
    static constexpr float kBattleZoneBottom = 550;

    static void registerTemplates(Resources& resources);
    static void registerScene(SceneManager& scenes);
};

}  // namespace gb

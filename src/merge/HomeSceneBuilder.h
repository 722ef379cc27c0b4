#pragma once

namespace gb {

class SceneManager;

// The start screen "Home": one big button per game mode. The merge button opens "Tafang"; the road button
// opens "Main" when the build has it, otherwise a short "coming soon" tip.
class HomeSceneBuilder {
public:
    static constexpr const char* kSceneName = "Home";
    static constexpr const char* kRoadSceneName = "Main";

    static void registerScene(SceneManager& scenes);
};

}  // namespace gb

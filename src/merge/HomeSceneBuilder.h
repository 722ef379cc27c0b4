#pragma once

namespace gb {

class SceneManager;

// The start screen "Home": one big button per game mode. The merge button opens "Tafang"; the road button
// opens "Main" when the build has it, otherwise a short "coming soon" tip. Building it loads the build settings
// and the tables; on the first start of a build whose player chooses the language, the language chooser covers
// it until a language is picked.
class HomeSceneBuilder {
public:
    static constexpr const char* kSceneName = "Home";
    static constexpr const char* kRoadSceneName = "Main";

    static void registerScene(SceneManager& scenes);
};

}  // namespace gb

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/SceneConfig.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace gb {

class GameObject;
class SceneManager;

// Loads the configuration tables when it wakes, carries the chosen level and the main-menu page between
// scenes, and shows or hides the loading cover.
class LoadingManager : public Component {
public:
    // The loading manager kept across scene loads. When there is none, the build's fixed language is applied
    // (StoredLanguage::ApplyBuild, with the build settings of the scenes) and it is created, loading the tables
    // in the stored language.
    static LoadingManager& Ensure(SceneManager& scenes);

    // Runs the loading pass; tables that fail are logged and listed in failedTables().
    void awake() override;
    // Selects the level with ID 1 (or, logged, the first level of the table).
    void start() override;

    // The main-menu page to show when the menu opens: 1 = play, 2 = upgrades.
    int mainUIIndex() const { return mMainUIIndex; }
    void setMainUIIndex(int index) { mMainUIIndex = index; }

    // The selected level; null for the endless war or when the scenes table has no level.
    const SceneConfig* sceneConfig() const { return mSceneConfig ? &*mSceneConfig : nullptr; }
    // Keeps a copy of `config`; null selects no level.
    void setSceneConfig(const SceneConfig* config);

    GameObject* loadingImage() const { return mLoadingImage.get(); }
    void setLoadingImage(GameObject* cover) { mLoadingImage = cover; }

    // Shows or hides the loading cover (nothing when it is gone).
    void ShowLoading(bool show);
    void CloseLoading() { ShowLoading(false); }

    // Resource paths of the tables the last loading pass could not load.
    const std::vector<std::string>& failedTables() const { return mFailedTables; }

private:
    int mMainUIIndex = 1;
    Handle<GameObject> mLoadingImage;
    std::optional<SceneConfig> mSceneConfig;
    std::vector<std::string> mFailedTables;
};

}  // namespace gb

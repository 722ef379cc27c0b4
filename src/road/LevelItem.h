#pragma once

#include <optional>

#include "core/SceneConfig.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Text.h"

namespace gb {

class CarSceneManager;

// One level button of the level map; the object's name is the level number. When it starts it finds the map's
// CarSceneManager two levels up and its scene configuration, and marks itself as the active level (yellow,
// selected), a passed level (grey) or a locked one (lock picture). Tapping it selects it on the map.
class LevelItem : public Component {
public:
    static constexpr Color kPassedColor{0.50980395f, 0.50980395f, 0.50980395f, 1};

    void setWidgets(Image* levelImage, Image* matchImage, Text* nameText);

    void start() override;

    // The level number, clamped to the scenes table.
    int id() const { return mId; }
    const SceneConfig* levelConfig() const { return mLevelConfig ? &*mLevelConfig : nullptr; }
    bool lockLevel() const { return mLockLevel; }
    bool isActiveLevel() const { return mIsActiveLevel; }
    Image* levelImage() const { return mLevelImage.get(); }
    CarSceneManager* sceneManager() const { return mSceneManager.get(); }

private:
    Handle<Image> mLevelImage;
    Handle<Image> mMatchImage;
    Handle<Text> mNameText;
    Handle<CarSceneManager> mSceneManager;
    std::optional<SceneConfig> mLevelConfig;
    int mId = 1;
    bool mLockLevel = false;
    bool mIsActiveLevel = false;
};

}  // namespace gb

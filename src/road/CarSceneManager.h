#pragma once

#include "core/SceneConfig.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

namespace gb {

class LevelItem;

// The level map screen: the selected level (marked by the arrow), its info line, and the "play" button that
// plays the selected level through the menu.
class CarSceneManager : public Component {
public:
    static constexpr Color kLockedColor{0.19215687f, 0.27450982f, 0.30980393f, 1};
    static constexpr Color kSelectedColor{0, 0.4627451f, 1, 1};

    struct Widgets {
        Handle<Text> matchInfoText;
        Handle<GameObject> earnText;
        Handle<GameObject> jiantouObj;
        const Sprite* lockSprite = nullptr;
    };
    void setWidgets(Widgets widgets) { mWidgets = std::move(widgets); }

    const Sprite* lockSprite() const { return mWidgets.lockSprite; }
    LevelItem* lastLevel() const { return mLastLevel.get(); }

    // Selects the active level when it starts: the arrow moves to it and the item is drawn over its siblings.
    void SelectActive(LevelItem& item);
    // Selects a tapped level.
    void OnButtonClick(LevelItem& item);
    // Shows the level's configuration in the info line.
    void SetInfo(const SceneConfig* levelConfig);
    // Plays the selected level through the menu (its chapter, then its place in the chapter).
    void ClickPlaySelected();

private:
    void MoveArrowTo(const LevelItem& item);

    Widgets mWidgets;
    Handle<LevelItem> mLastLevel;
};

}  // namespace gb

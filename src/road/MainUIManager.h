#pragma once

#include <string>
#include <utility>

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Text.h"

namespace gb {

class MenuSection;
class RectTransform;
struct SceneConfig;

// The road mode's menu controller, on the menu canvas ("Main"): the counters of coins, diamonds and lives, the
// level sections and the map, the way into a battle (a numbered level or the endless war, each for one life),
// the windows, the swap between the play panel and the upgrade panel, and the player-name badge. The canvas is
// the root the menu's windows open under.
class MainUIManager : public Component {
public:
    static constexpr int kLevelsPerChapter = 5;
    static constexpr const char* kBattleScene = "001";
    static constexpr const char* kHomeScene = "Home";
    static constexpr const char* kMenuScene = "Main";

    // The menu of the loaded scene, or null.
    static MainUIManager* inst() { return sInst.get(); }
    // The selected car: the stored CAR when the menu woke, then the car last centred on the car-change screen
    // (owned or not). The showroom pictures it.
    static int carID() { return sCarID; }
    static void setCarID(int carID);
    // The scene configuration id of a level of a chapter: 5 × (chapter − 1) + level.
    static int LevelID(int chapter, int level) { return level + chapter * kLevelsPerChapter - kLevelsPerChapter; }

    struct Widgets {
        Handle<GameObject> playObj;
        Handle<GameObject> upgradeObj;
        Handle<GameObject> nameObj;
        Handle<Text> nameText;
        Handle<Text> myMoney;
        Handle<Text> myDiamondText;
        Handle<Image> lifeSlider;
        Handle<Text> lifeCount;
        Handle<Button> btn_Finity;
        Handle<Text> tipText;
        Handle<Image> showroomCar;
    };
    // Set by the scene's builder.
    void setWidgets(Widgets widgets) { mWidgets = std::move(widgets); }

    void awake() override;
    void start() override;
    void onDestroy() override;

    int chapterCount() const { return mChapterCount; }
    bool isUpgrade() const { return mIsUpgrade; }
    bool isOpenUpgrade() const { return mIsOpenUpgrade; }

    // Plays level `level` (1..5) of the current chapter for one life; a level without a configuration row, a
    // missing battle scene or no life left keep the menu (a tip or the life tip says why).
    void ClickPlay(int level);
    // The endless war, for one life, without a scene configuration.
    void ClickFinity();
    // Sets the chapter (clamped to the chapters of the scenes table).
    void sectionOpen(int chapter);
    // Opens the level section and labels its five level buttons for the chapter.
    void sectionOpen(MenuSection& section);
    void sctionClose(MenuSection& section);
    void mapOpen(MenuSection& section);
    void mapClose(MenuSection& section);

    // Opens window "Store" on the page of storeType (StoreType: 0 none, 1 diamonds, 2 coins, 3 lives).
    static constexpr int kLifeStore = 3;
    void ClickStore(int storeType);
    // The window "UI/" + name, one of a kind, slid in; null when its template is missing.
    RectTransform* ClickCreateWindow(const std::string& windowName);
    void ClickCreateWindowStr(const std::string& windowName) { ClickCreateWindow(windowName); }
    void ClickSetting() { ClickCreateWindow("Setting"); }
    void ClickOpenWindow(RectTransform& rect);

    void ClickUpgrade();
    void CloseUpgrade();
    // Shows the badge with the player's name, hidden while the player has no leaderboard row.
    void SetTopUI();
    // Back to the start scene.
    void ClickHome();
    // A short tip over the menu.
    void ShowTip(const std::string& text);

#if GB_DEVELOPER
    // Developer builds only: deletes the profile (the next start is a first start).
    void Chongzhi();
    // Developer builds only: 100000 coins and 100 diamonds.
    void AddDiamond();
#endif

private:
    void RefreshLives();
    void ShowSelectedCar();
    // Checks that the battle can start and spends its life; false (with a tip) when it cannot.
    bool EnterBattle(const SceneConfig* sceneConfig);
    void SlidePanel(GameObject* panel, float y, void (MainUIManager::*then)());
    void ShowUpgradePanel();
    void ShowPlayPanel();

    static Handle<MainUIManager> sInst;
    static int sCarID;

    Widgets mWidgets;
    int mChapterCount = 1;
    bool mIsUpgrade = false;
    bool mIsOpenUpgrade = true;
};

}  // namespace gb

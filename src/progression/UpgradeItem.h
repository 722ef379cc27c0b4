#pragma once

#include "core/UpgradeType.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace gb {

class Button;
class GameObject;
class Image;
class Text;
class UpgradeAddCounter;
class UpgradesConfig;
struct UpgradeConfig;

// One row of the upgrade screen: one kind's level (per car for MAINGUN, SUBGUN and LIFE), the stat value now
// and after the next level, the price, and the two ways to the next level: buying it at once, or developing it
// over time (UpgradeAddCounter). Nothing is bought or developed at the top level or while a level is being
// developed.
class UpgradeItem : public Component {
public:
    struct Widgets {
        Handle<Button> upgradeButton;
        Handle<GameObject> upgradeButtonObj;
        Handle<Button> developButton;
        Handle<GameObject> MovieButtonOBJ;
        Handle<Text> developText;
        Handle<Text> needCoin;
        Handle<GameObject> elementsTrans;
        Handle<GameObject> maxObj;
        Handle<GameObject> upObj;
        Handle<Text> lvText;
        Handle<Image> moneyImage;
    };
    void setWidgets(Widgets widgets) { mWidgets = std::move(widgets); }

    UpgradeType curUpgradeType() const { return mCurUpgradeType; }
    void setCurUpgradeType(UpgradeType type) { mCurUpgradeType = type; }
    int lv() const { return mLv; }
    int moneyCount() const { return mMoneyCount; }
    // The car whose levels the row shows (the shared kinds ignore it).
    int carID() const { return mCarID; }

    // Whether level lv of the kind (and car) is being developed.
    static bool isUpgrade(int planeID, UpgradeType upgradeType, int lv);
    bool isDeveloping() const { return isUpgrade(mCarID, mCurUpgradeType, mLv + 1); }

    void start() override;

    // Fills the row for the car shown on the car-change screen.
    void Init();
    void SetInite(int lv);
    void SetMax(bool isMax);
    void ClickUpgrade();
    void ClickUpgradeDevelop();
    // Completes level lv: stores it, counts it for the achievements and refreshes the row and the car row.
    void RestoreUpgrade(int planeID, UpgradeType upgradeType, int lv);

private:
    // The main menu's first two achievement entries look again for something to claim.
    static void RefreshAchievementDots();
    bool CanAdvance(const char* action) const;
    void ShowPips(int count);
    void ShowDeveloping();
    void ShowIdle();
    void PlaceMarker();
    UpgradeAddCounter* counter() const;

    Widgets mWidgets;
    UpgradeType mCurUpgradeType = UpgradeType::MAINGUN;
    int mLv = 0;
    int mCarID = 1;
    int mMoneyCount = 0;
    const UpgradesConfig* mUpgradesConfig = nullptr;
    const UpgradeConfig* mUpgradeConfig = nullptr;
    const UpgradeConfig* mNextUpgradeConfig = nullptr;
    Handle<GameObject> mDevelopRed;
};

}  // namespace gb

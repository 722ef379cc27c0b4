#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace gb {

class GameObject;
class Text;
class UpgradeItem;

// The upgrade panel that the main menu swaps with the play panel: the rows of the car shown on the car-change
// screen when it is owned, else that car's four bonuses. Answers the menu's message "InitUpgrade".
class Upgrade : public Component {
public:
    struct Widgets {
        Handle<Text> addMoneyCountText;
        Handle<Text> addMainGunCountText;
        Handle<Text> addMSubGunCountText;
        Handle<Text> addLifeCountText;
        Handle<GameObject> upgradeInfoObj;
        Handle<GameObject> noCarObj;
        // The per-car rows, filled together.
        std::vector<Handle<UpgradeItem>> upgradeItems;
    };
    void setWidgets(Widgets widgets) { mWidgets = std::move(widgets); }

    static Upgrade* inst() { return sInst.get(); }

    void awake() override;
    void start() override;
    void onDestroy() override;

    void InitUpgrade();
    void ClickCloseUpgrade();
    // Slides the panel down, refills it and slides it back (after the shown car changed).
    void SlideAndInit();

private:
    static Handle<Upgrade> sInst;
    Widgets mWidgets;
};

}  // namespace gb

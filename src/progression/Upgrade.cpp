/*
 * Fills the upgrade panel for the car shown on the car-change screen and moves it when that car
 * changes. InitUpgrade does the filling and is reached by message or through SlideAndInit; it
 * shows either the upgrade rows or the bonuses of a car not yet owned. Opening and closing are
 * left to the main menu.
 */
#include "progression/Upgrade.h"

#include "core/GameInst.h"
#include "core/GetConfig.h"
#include "core/LoadingManager.h"
#include "core/UserInfo.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "progression/ChangeCar.h"
#include "progression/UpgradeItem.h"
#include "road/MainUIManager.h"

namespace gb {
namespace {

constexpr float kSlideTime = 0.3f;
constexpr float kSlideDown = -600;
// LoadingManager::mainUIIndex when the menu is to open on the upgrades.
constexpr int kUpgradePage = 2;

// 15 becomes "+15%"; the plus is fixed, so the value is expected not to be negative.
std::string percent(int value) {
    return "+" + std::to_string(value) + "%";
}

}  // namespace

Handle<Upgrade> Upgrade::sInst;

void Upgrade::awake() {
    sInst = this;
    registerMessage("InitUpgrade", [this](std::string_view) { InitUpgrade(); });
}

void Upgrade::start() {
    const LoadingManager* loading = GameInst<LoadingManager>::Inst();
    // Opens the upgrades at once when the loading step asked for that page; without a menu or
    // loading manager nothing happens.
    if (MainUIManager* menu = MainUIManager::inst(); menu && loading && loading->mainUIIndex() == kUpgradePage)
        menu->ClickUpgrade();
}

void Upgrade::onDestroy() {
    // Another panel may have taken the place in its awake already; its handle must stay.
    if (sInst.get() == this) sInst.reset();
}

void Upgrade::InitUpgrade() {
    const int car = ChangeCar::ShownCarID();
    // Only the stored value 1 counts as owned.
    const bool owned = Engine::current().settings().getInt(UserInfo::CarKey(car)) == 1;
    if (GameObject* info = mWidgets.upgradeInfoObj.get()) info->setActive(owned);
    if (GameObject* noCar = mWidgets.noCarObj.get()) noCar->setActive(!owned);
    if (owned) {
        for (const Handle<UpgradeItem>& item : mWidgets.upgradeItems)
            if (UpgradeItem* row = item.get()) row->Init();
        return;
    }
    const CarConfig* config = GetConfig::GetInst().carsConfig().GetIDCfg(car);
    // A car without a configuration keeps the texts it had.
    if (!config) return;
    const std::pair<Handle<Text>*, int> bonuses[] = {{&mWidgets.addMoneyCountText, config->addMoney},
                                                     {&mWidgets.addMainGunCountText, config->addMainGun},
                                                     {&mWidgets.addMSubGunCountText, config->addSubGun},
                                                     {&mWidgets.addLifeCountText, config->addLife}};
    for (const auto& [label, value] : bonuses)
        if (Text* text = label->get()) text->setText(percent(value));
}

void Upgrade::ClickCloseUpgrade() {
    if (MainUIManager* menu = MainUIManager::inst()) menu->CloseUpgrade();
}

void Upgrade::SlideAndInit() {
    RectTransform* rect = rectTransform();
    if (!rect) return InitUpgrade();
    // The panel may be destroyed during the slide of 0.3 seconds; the handle then gives null,
    // where a captured this would dangle.
    Handle<Upgrade> self(this);
    Tweens::anchorPos(*rect, {0, kSlideDown}, kSlideTime).onComplete([self] {
        Upgrade* panel = self.get();
        if (!panel) return;
        // Refilled at the lowest point, before the way back up starts.
        panel->InitUpgrade();
        Tweens::anchorPos(*panel->rectTransform(), {0, 0}, kSlideTime);
    });
}

}  // namespace gb

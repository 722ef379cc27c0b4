/*
 * Gives callers one place to open and query the merge mode's windows without including the window
 * classes. Each call looks up the current panel manager afresh, so no manager pointer is kept
 * here. Two templates carry the plain cases: open shows a window on the common layer, openPanel
 * only looks for one that is open. The new-car showcase and the tutorial are handled separately
 * because they go on the top layer.
 */
#include "merge/MergePanels.h"

#include <string>
#include <string_view>

#include "engine/Log.h"
#include "engine/PanelManager.h"
#include "merge/BOX01.h"
#include "merge/TafangActiveNewCar.h"
#include "merge/TafangActiveNewCarData.h"
#include "merge/TafangGetCoin.h"
#include "merge/TafangGetContinueCoin.h"
#include "merge/TafangGetDiamond.h"
#include "merge/TafangGetMoreCar.h"
#include "merge/TafangLevelUp.h"
#include "merge/TafangNewCarShow.h"
#include "merge/TafangOffline.h"
#include "merge/TafangRanking.h"
#include "merge/TafangSetName.h"
#include "merge/TafangShop.h"
#include "merge/TafangSpeed.h"
#include "merge/TafangStudy.h"

namespace gb {
namespace {

// Opens the panel on layer Common; logged when the scene has no panel manager.
template <class T>
void open() {
    if (PanelManager* panels = PanelManager::current())
        panels->open<T>(PanelLayer::Common);
    else
        Log::error("MergePanels: no panel manager; cannot open a panel");
}

// Opens nothing, whatever the name suggests: returns the window if get finds it, and null when
// there is none or no panel manager.
template <class T>
T* openPanel() {
    PanelManager* panels = PanelManager::current();
    return panels ? panels->get<T>() : nullptr;
}

}  // namespace

void MergePanels::openLevelUp() {
    open<TafangLevelUp>();
}

void MergePanels::openActiveNewCar(int newCarID) {
    // Set before opening, so the window can read the id as soon as it is created.
    TafangActiveNewCarData::newCarID = newCarID;
    open<TafangActiveNewCar>();
}

void MergePanels::openNewCarShow(int newCarID) {
    PanelManager* panels = PanelManager::current();
    // Here the window has to exist first, as the id goes in through Show. Without a panel manager
    // the call does nothing and logs nothing.
    if (TafangNewCarShow* show = panels ? panels->open<TafangNewCarShow>(PanelLayer::AlwaysTop) : nullptr)
        show->Show(newCarID);
}

void MergePanels::openOffline() {
    open<TafangOffline>();
}

void MergePanels::openGiftBox() {
    open<BOX01>();
}

void MergePanels::openShop() {
    open<TafangShop>();
}

void MergePanels::openSpeed() {
    open<TafangSpeed>();
}

void MergePanels::openGetCoin() {
    open<TafangGetCoin>();
}

void MergePanels::openGetContinueCoin() {
    open<TafangGetContinueCoin>();
}

void MergePanels::openGetDiamond() {
    open<TafangGetDiamond>();
}

void MergePanels::openGetMoreCar() {
    open<TafangGetMoreCar>();
}

void MergePanels::openStudy() {
    PanelManager* panels = PanelManager::current();
    // A call while the tutorial is open does nothing.
    if (panels && !panels->isOpen<TafangStudy>()) panels->open<TafangStudy>(PanelLayer::AlwaysTop);
}

// On the common layer rather than above everything: the prompt opens at start, and a window the player opens
// afterwards (shop, rewards, the board) must come above it and take its touches.
void MergePanels::openSetName() {
    open<TafangSetName>();
}

void MergePanels::openRanking() {
    open<TafangRanking>();
}

bool MergePanels::isLevelUpOpen() {
    return openPanel<TafangLevelUp>() != nullptr;
}

bool MergePanels::isActiveNewCarOpen() {
    return openPanel<TafangActiveNewCar>() != nullptr;
}

bool MergePanels::isOfflineOpen() {
    return openPanel<TafangOffline>() != nullptr;
}

void MergePanels::shopMoneyChanged() {
    if (TafangShop* shop = openPanel<TafangShop>()) shop->SetMoneyColor();
}

void MergePanels::shopDiamondChanged() {
    if (TafangShop* shop = openPanel<TafangShop>()) shop->SetDiamondColor();
}

}  // namespace gb

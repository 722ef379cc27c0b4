#include "merge/MergePanels.h"

#include <string>
#include <string_view>

#include "engine/Log.h"
#include "engine/PanelManager.h"
#include "merge/TafangGetCoin.h"
#include "merge/TafangGetContinueCoin.h"
#include "merge/TafangGetDiamond.h"
#include "merge/TafangGetMoreCar.h"
#include "merge/TafangOffline.h"
#include "merge/TafangShop.h"
#include "merge/TafangSpeed.h"

namespace gb {
namespace {

void unavailable(std::string_view panel) {
    Log::info(std::string("MergePanels: panel ") + std::string(panel) + " not available yet");
}

// Opens the panel on layer Common; logged when the scene has no panel manager.
template <class T>
void open() {
    if (PanelManager* panels = PanelManager::current())
        panels->open<T>(PanelLayer::Common);
    else
        Log::error("MergePanels: no panel manager; cannot open a panel");
}

template <class T>
T* openPanel() {
    PanelManager* panels = PanelManager::current();
    return panels ? panels->get<T>() : nullptr;
}

}  // namespace

void MergePanels::openLevelUp() {
    unavailable("TafangLevelUp");
}

void MergePanels::openActiveNewCar(int newCarID) {
    unavailable("TafangActiveNewCar (car " + std::to_string(newCarID) + ")");
}

void MergePanels::openOffline() {
    open<TafangOffline>();
}

void MergePanels::openGiftBox() {
    unavailable("BOX01");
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
    unavailable("TafangStudy");
}

void MergePanels::openSetName() {
    unavailable("TafangSetName");
}

bool MergePanels::isLevelUpOpen() {
    return false;
}

bool MergePanels::isActiveNewCarOpen() {
    return false;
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

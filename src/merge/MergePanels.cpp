#include "merge/MergePanels.h"

#include <string>
#include <string_view>

#include "engine/Log.h"
#include "engine/PanelManager.h"
#include "merge/TafangRanking.h"
#include "merge/TafangSetName.h"

namespace gb {
namespace {

void unavailable(std::string_view panel) {
    Log::info(std::string("MergePanels: panel ") + std::string(panel) + " not available yet");
}

}  // namespace

void MergePanels::openLevelUp() {
    unavailable("TafangLevelUp");
}

void MergePanels::openActiveNewCar(int newCarID) {
    unavailable("TafangActiveNewCar (car " + std::to_string(newCarID) + ")");
}

void MergePanels::openOffline() {
    unavailable("TafangOffline");
}

void MergePanels::openGiftBox() {
    unavailable("BOX01");
}

void MergePanels::openShop() {
    unavailable("TafangShop");
}

void MergePanels::openSpeed() {
    unavailable("TafangSpeed");
}

void MergePanels::openStudy() {
    unavailable("TafangStudy");
}

void MergePanels::openSetName() {
    if (PanelManager* panels = PanelManager::current()) panels->open<TafangSetName>(PanelLayer::AlwaysTop);
}

void MergePanels::openRanking() {
    if (PanelManager* panels = PanelManager::current()) panels->open<TafangRanking>(PanelLayer::Common);
}

bool MergePanels::isLevelUpOpen() {
    return false;
}

bool MergePanels::isActiveNewCarOpen() {
    return false;
}

bool MergePanels::isOfflineOpen() {
    return false;
}

}  // namespace gb

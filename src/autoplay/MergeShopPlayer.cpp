/*
 * Reaches a row's price button in the merge shop by screen taps and drags alone. The two public
 * calls only name the tab, the list and the row; buy opens the shop, looks the row up and closes
 * the window, while tapInList brings the button into view and taps it.
 */
#include "autoplay/MergeShopPlayer.h"

#include <algorithm>

#include "autoplay/AutoPlayHands.h"
#include "engine/GameObject.h"
#include "engine/PanelManager.h"
#include "engine/RectTransform.h"
#include "engine/ScreenSpace.h"
#include "merge/TafangShop.h"

namespace gb {
namespace {

constexpr const char* kShopButton = "Canvas/BottomBar/Shop";
constexpr float kStep = 0.4f;  // of the list's height: the longest scroll of one drag

}  // namespace

bool MergeShopPlayer::buyCar(int carID) {
    return buy("Window/CarButton", "Window/Car", "CarItem" + std::to_string(carID));
}

bool MergeShopPlayer::buySkill(int skillID) {
    return buy("Window/OtherButton", "Window/Other", "OtherItem" + std::to_string(skillID));
}

bool MergeShopPlayer::buy(const char* tab, const char* list, const std::string& row) {
    PanelManager* panels = PanelManager::current();
    if (!panels || !mHands.tap(kShopButton)) return false;
    TafangShop* shop = panels->get<TafangShop>();
    if (!shop) return false;
    GameObject& window = shop->gameObject();
    mHands.tap(window.find(tab));
    GameObject* view = window.find(list);
    GameObject* button = view ? view->find(std::string("Content/") + row + "/Buy") : nullptr;
    // True reports the tap on the price button; no wallet is compared before and after.
    const bool bought = view && button && tapInList(*view, *button);
    if (panels->get<TafangShop>()) mHands.tap(window.find("Window/CloseButton"));
    return bought;
}

bool MergeShopPlayer::tapInList(GameObject& list, GameObject& button) {
    for (int i = 0; i < kScrolls; ++i) {
        const RectTransform* viewRect = list.rectTransform();
        const auto at = AutoPlayHands::centre(&button);
        const auto view = AutoPlayHands::centre(&list);
        if (!viewRect || !at || !view) return false;
        const Rect bounds = ScreenSpace::worldBounds(*viewRect);
        // Only the button's centre has to lie inside the list's bounds.
        if (bounds.contains(ScreenSpace::screenToWorld(*at))) return mHands.tap(&button);
        const Vec2 top = ScreenSpace::worldToScreen({bounds.x, bounds.max().y});
        const Vec2 bottom = ScreenSpace::worldToScreen({bounds.x, bounds.y});
        const float reach = kStep * (bottom.y - top.y);
        // Screen y grows downwards, so a button below the centre gives a negative move and the
        // finger drags up. With a list 1000 high, reach is 400: a button 1000 below the centre
        // takes two drags, to 600 and then 200, which is inside.
        const float move = std::clamp(view->y - at->y, -reach, reach);
        // The list's centre lies on a row's labels, clear of its price button: the drag scrolls, taps nothing.
        mHands.drag(&list, Vec2{view->x, view->y + move});
    }
    return false;
}

}  // namespace gb

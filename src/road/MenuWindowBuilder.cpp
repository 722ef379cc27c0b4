/*
 * Builds the life tip window and registers it under "UI/LifeTip", together with the templates of
 * the store, sign-in, achievement and settings builders. Registration hands over the function
 * lifeTip itself, so the window's objects and its translated captions are made when that function
 * runs, not when it is registered.
 */
#include "road/MenuWindowBuilder.h"

#include <memory>
#include <string>

#include "core/GetLanguage.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "progression/AchievementWindowBuilder.h"
#include "progression/SettingsContent.h"
#include "progression/SignWindowBuilder.h"
#include "progression/StoreWindowBuilder.h"
#include "road/LifeTimeText.h"
#include "road/MainUIManager.h"
#include "road/RoadUi.h"

namespace gb {
namespace {

using TextKey = GetLanguage::LanguageTextEnum;

std::unique_ptr<GameObject> lifeTip() {
    auto root = std::make_unique<GameObject>("LifeTip", GameObject::Kind::Ui);
    GameObject& panel = RoadUi::window(*root, GetLanguage::Text(TextKey::noLives, "体力不足"));
    RoadUi::box(panel, "Heart", {0, 220}, {180, 180}, Color::hex(0xE63946), 90);
    RoadUi::label(panel, "Info", GetLanguage::Text(TextKey::nextLife, "下一条命"), {0, 40}, {820, 90}, 48);
    Text& timer = RoadUi::label(panel, "Timer", "", {0, -60}, {600, 110}, 80, RoadUi::kAccent, true);
    timer.gameObject().addComponent<LifeTimeText>();
    Button& store = RoadUi::button(panel, "Store", GetLanguage::Text(TextKey::buyLives, "购买体力"), {0, -250},
                                   {560, 130}, RoadUi::kGo);
    store.onClick().addListener([] {
        // The menu is looked up at the moment of the tap instead of being captured while the
        // window is built, so a tap while no menu exists does nothing.
        if (MainUIManager* menu = MainUIManager::inst()) menu->ClickStore(3);
    });
    return root;
}

}  // namespace

void MenuWindowBuilder::registerTemplates(Resources& resources) {
    StoreWindowBuilder::registerTemplates(resources);
    SignWindowBuilder::registerTemplates(resources);
    AchievementWindowBuilder::registerTemplates(resources);
    resources.registerTemplate("UI/LifeTip", lifeTip);
    SettingsContent::registerTemplates(resources);
}

}  // namespace gb

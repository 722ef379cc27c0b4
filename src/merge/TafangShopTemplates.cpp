/*
 * Builds the object trees of the shop panel and its two kinds of row in code. registerAll hands
 * one builder per template path to the resources; each builder creates a fresh root, adds the
 * component that drives it and stores the child widgets in that component's handles. Ownership of
 * the tree passes to the caller through the returned pointer. The shared helpers give both tabs
 * the same list and both row kinds the same frame and buy button.
 */
#include "merge/TafangShopTemplates.h"

#include <memory>
#include <string>

#include "core/DataInst.h"
#include "core/GetLanguage.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/EscapeKeyButton.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectMask.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/ScrollRect.h"
#include "engine/SpriteAtlas.h"
#include "engine/Text.h"
#include "engine/VerticalLayoutGroup.h"
#include "merge/Skill.h"
#include "merge/TafangCarItem.h"
#include "merge/TafangOtherItem.h"
#include "merge/TafangShop.h"
#include "merge/UiBuild.h"

namespace gb {
namespace {

using TextKey = GetLanguage::LanguageTextEnum;

// The width also sets the width of the content column in list(), so rows and column stay equally
// wide, 20 units narrower than the list.
constexpr Vec2 kRow{980, 200};
constexpr Vec2 kList{1000, 1300};
constexpr Color kRowBack = Color::hex(0x1E2636);

// A scroll view named name with a top-anchored content column; returns the column.
RectTransform& list(GameObject& parent, const char* name, Handle<GameObject>& view) {
    GameObject& scroll = UiBuild::rect(parent, name, {0, -80}, kList);
    scroll.addComponent<RectMask>();
    auto& scrollRect = scroll.addComponent<ScrollRect>();
    scrollRect.setHorizontal(false);
    GameObject& content = scroll.createChild("Content", GameObject::Kind::Ui);
    RectTransform& rect = *content.rectTransform();
    // Anchor and pivot both sit at the top centre, so the column grows downwards from the top edge
    // as rows are added.
    rect.setAnchors({0.5f, 1});
    rect.setPivot({0.5f, 1});
    // The height starts at 0 and is left to the layout group's content fitting. With 200-unit rows
    // and 16 between them, six rows take 1280 and fit the 1300-unit list; a seventh makes 1496 and
    // needs scrolling.
    rect.setSizeDelta({kRow.x, 0});
    auto& column = content.addComponent<VerticalLayoutGroup>();
    column.setSpacing({0, 16});
    column.setFitContent(true);
    scrollRect.setContent(&rect);
    // The caller gets two different objects: view is the whole scroll area, switched on and off
    // with the tab, while the returned column is where rows are added.
    view = &scroll;
    return rect;
}

// The frame common to both row kinds: the fixed size and the rounded background. The caller adds
// its own component and widgets to it.
std::unique_ptr<GameObject> row(const char* name) {
    auto root = std::make_unique<GameObject>(name, GameObject::Kind::Ui);
    root->rectTransform()->setSizeDelta(kRow);
    Image& back = root->addComponent<Image>();
    back.setColor(kRowBack);
    back.setCornerRadius(30);
    return root;
}

// The buy button: the currency's icon ("Coin" or "Diamond" of "Atals/Money") beside the price.
Text& priceButton(GameObject& row, Handle<Button>& button, const char* currency) {
    button = &UiBuild::button(row, "Buy", {350, 0}, {240, 110}, "", 40, UiBuild::kButton);
    GameObject& face = button->gameObject();
    UiBuild::currencyIcon(face, "Currency", currency, {-72, 0}, 56);
    // Relies on UiBuild::button giving its face a child named "Text" with a Text component; both
    // lookups are dereferenced without a test. The label is then moved right and narrowed to leave
    // room for the icon.
    Text& price = *face.findChild("Text")->getComponent<Text>();
    price.rectTransform()->setAnchoredPosition({28, 0});
    price.rectTransform()->setSizeDelta({160, 110});
    return price;
}

std::unique_ptr<GameObject> buildCarItem() {
    auto root = row("CarItem");
    TafangCarItem& item = root->addComponent<TafangCarItem>();
    Image& car = UiBuild::image(*root, "Car", {-380, 0}, {170, 150}, Color::white());
    // Car pictures keep their proportions inside the 170 by 150 box instead of being stretched to
    // it.
    car.setPreserveAspect(true);
    car.setRaycastTarget(false);
    item.carImage = &car;
    // The texts start empty, since a template stands for no particular car; the shop sets the id
    // and calls Init() on each row it fills.
    item.lvText = &UiBuild::label(*root, "LV", {-150, 50}, {260, 60}, "", 40, UiBuild::kGold);
    item.powerText = &UiBuild::label(*root, "Power", {-60, 0}, {440, 50}, "", 32);
    item.shootSpeedText = &UiBuild::label(*root, "ShootSpeed", {-60, -50}, {440, 50}, "", 32);
    item.needMoneyText = &priceButton(*root, item.buyButton, "Coin");
    return root;
}

std::unique_ptr<GameObject> buildOtherItem() {
    auto root = row("OtherItem");
    TafangOtherItem& item = root->addComponent<TafangOtherItem>();
    Image& icon = UiBuild::image(*root, "Icon", {-380, 0}, {140, 140}, Color::white());
    icon.setRaycastTarget(false);
    item.skillImage = &icon;
    item.lvText = &UiBuild::label(*root, "LV", {-150, 40}, {260, 60}, "", 40, UiBuild::kGold);
    item.infoText = &UiBuild::label(*root, "Info", {-60, -40}, {440, 80}, "", 32);
    // Returns the price label and also fills item.buyButton through the reference argument, so
    // this one call wires both handles.
    item.needMoneyText = &priceButton(*root, item.buyButton, "Diamond");
    return root;
}

std::unique_ptr<GameObject> buildShop() {
    auto root = std::make_unique<GameObject>("TafangShop", GameObject::Kind::Ui);
    root->rectTransform()->stretch();
    // The stretched root carries a black image at 0.6 opacity, which dims what lies behind the
    // window.
    root->addComponent<Image>().setColor(Color::hex(0x000000, 0.6f));
    TafangShop& shop = root->addComponent<TafangShop>();
    GameObject& window = UiBuild::image(*root, "Window", {0, -40}, {1040, 1640}, UiBuild::kPanel, 40).gameObject();
    UiBuild::label(window, "Title", {0, 740}, {600, 100}, GetLanguage::Text(TextKey::store, "商店"), 64, UiBuild::kGold)
        .setBold(true);
    shop.CarButton =
        &UiBuild::button(window, "CarButton", {-170, 620}, {300, 110}, GetLanguage::Text(TextKey::carsTab, "战车"), 44);
    shop.OtherButton =
        &UiBuild::button(window, "OtherButton", {170, 620}, {300, 110}, GetLanguage::Text(TextKey::skill, "技能"), 44);
    shop.CloseButton = &UiBuild::button(window, "CloseButton", {440, 740}, {110, 110}, "X", 50, Color::hex(0x8A3B3B));
    shop.CloseButton->gameObject().addComponent<EscapeKeyButton>();
    // Both lists take the same place in the window, so only one may be active at a time;
    // TafangShop::setIsCar sees to that.
    shop.CarItemParent = &list(window, "Car", shop.Car);
    shop.OtherItemParent = &list(window, "Other", shop.Other);
    const Resources& resources = Engine::current().resources();
    // The order matters: setIsCar takes index 0 for the selected tab and index 1 for the other.
    shop.buttonSprites = {resources.sprite(TafangShopTemplates::kTabAtlas, "TabOn"),
                          resources.sprite(TafangShopTemplates::kTabAtlas, "TabOff")};
    return root;
}

}  // namespace

// The functions are registered, not called, so no tree is built here. The paths come from the same
// constants the shop uses to instantiate its rows, which keeps both sides matched.
void TafangShopTemplates::registerAll(Resources& resources) {
    resources.registerTemplate(std::string(TafangShop::kTemplatePath), buildShop);
    resources.registerTemplate(std::string(TafangShop::kCarItemPath), buildCarItem);
    resources.registerTemplate(std::string(TafangShop::kOtherItemPath), buildOtherItem);
}

}  // namespace gb

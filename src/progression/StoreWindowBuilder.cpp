/*
 * Builds the object trees of the store windows and registers them under their template names. Each
 * window builder makes a root, hangs a panel with labels and buttons on it, adds the component
 * that runs the window and hands it the widgets it has to reach later. The returned root owns the
 * whole tree. Labels made with an empty text get no value here. The goods and their prices are
 * fixed tables, passed to the store while it is built.
 */
#include "progression/StoreWindowBuilder.h"

#include <memory>
#include <string>

#include "core/GetLanguage.h"
#include "engine/GridLayoutGroup.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "progression/GetCoinTip.h"
#include "progression/NoDiamondTip.h"
#include "progression/ProgressionArt.h"
#include "progression/PurchaseOverlay.h"
#include "progression/Store.h"
#include "progression/WatchADTip.h"
#include "road/RoadUi.h"

namespace gb {
namespace {

using TextKey = GetLanguage::LanguageTextEnum;

// The prices stand in the order yuan, dollars, won: the first package gives 60 diamonds for 6
// yuan, 0.99 dollars or 1200 won. Each row needs all three in this order, because only the place
// in the list tells the currency.
std::vector<Store::Infos> diamondPackages() {
    return {{60, {6, 0.99f, 1200}},
            {150, {15, 2.99f, 3300}},
            {500, {50, 7.99f, 9900}},
            {2000, {198, 29.99f, 39000}},
            {6000, {588, 89.99f, 119000}}};
}

// One price per entry, in diamonds. A diamond brings 100 coins in the first pack, about 111 in the
// second and 120 in the third.
std::vector<Store::Infos> coinGoods() {
    return {{1000, {10}}, {5000, {45}}, {12000, {100}}};
}

// Priced in diamonds as well: a life costs 5 in the single pack, 4 in the pack of five and 3.5 in
// the pack of ten.
std::vector<Store::Infos> lifeGoods() {
    return {{1, {5}}, {5, {20}}, {10, {35}}};
}

std::unique_ptr<GameObject> store() {
    auto root = std::make_unique<GameObject>("Store", GameObject::Kind::Ui);
    GameObject& panel = RoadUi::window(*root, GetLanguage::Text(TextKey::store, "商店"));
    GameObject& tabs = panel.createChild("Tabs");
    GameObject& pages = panel.createChild("Pages");
    // Three cells of 270 with two gaps of 15 take 840 of the 860 width, and two rows of 300 with a
    // gap of 20 take 620 of the 660 height. The five diamond packages thus fill a row of three and
    // a row of two; a seventh item would start a third row, for which the page is too low.
    pages.rectTransform()->setSizeDelta({860, 660});
    pages.rectTransform()->setAnchoredPosition({0, -60});
    const char* names[] = {"Diamond", "Coin", "Life"};
    const std::string captions[] = {GetLanguage::Text(TextKey::diamond, "钻石"),
                                    GetLanguage::Text(TextKey::coin, "金币"),
                                    GetLanguage::Text(TextKey::lives, "体力")};
    Store::Widgets widgets;
    // Tab, page and caption of one index belong to the same goods, and the store turns a StoreType
    // into that index by taking one off, so LIFE = 3 is index 2. Reordering one array alone would
    // open the wrong page.
    for (int i = 0; i < Store::kTabs; ++i) {
        Button& tab =
            RoadUi::button(tabs, names[i], captions[i], {-290.0f + 290.0f * i, 320}, {270, 100}, RoadUi::kDim, 32);
        // The store colours a tab's image and caption alike: the image shows as a rim around a dark face.
        RoadUi::box(tab.gameObject(), "Face", {0, 0}, {254, 84}, RoadUi::kPanel, 42)
            .getComponent<Image>()
            ->setRaycastTarget(false);
        // The face was added after the caption and would cover it, so the caption moves to the end
        // to be drawn on top.
        tab.gameObject().findChild("Text")->setAsLastSibling();
        widgets.buttons[i] = &tab;
        GameObject& page = pages.createChild(names[i]);
        page.rectTransform()->stretch();
        auto& grid = page.addComponent<GridLayoutGroup>();
        grid.setCellSize({270, 300});
        grid.setColumnCount(3);
        grid.setSpacing({15, 20});
        widgets.windows[i] = &page;
    }
    Store& component = root->addComponent<Store>();
    component.setWidgets(widgets);
    component.setColors({RoadUi::kAccent, RoadUi::kDim});
    component.setDiamondInfo(diamondPackages());
    component.setCoinInfo(coinGoods());
    component.setLifeInfo(lifeGoods());
    return root;
}

std::unique_ptr<GameObject> storeItem() {
    auto root = std::make_unique<GameObject>("Item", GameObject::Kind::Ui);
    // The same size as a grid cell of the store's pages.
    root->rectTransform()->setSizeDelta({270, 300});
    root->addComponent<Image>().setColor(Color::hex(0x2B3A52));
    root->getComponent<Image>()->setCornerRadius(24);
    // The store puts the goods' picture into "Icon" and shows "PriceIcon" for prices paid in diamonds.
    RoadUi::box(*root, "Icon", {0, 60}, {110, 110}, Color::white()).getComponent<Image>()->setRaycastTarget(false);
    RoadUi::label(*root, "Amount", "", {0, -30}, {250, 60}, 44, RoadUi::kInk, true);
    GameObject& priceIcon = RoadUi::box(*root, "PriceIcon", {-55, -100}, {44, 44}, Color::white());
    priceIcon.getComponent<Image>()->setSprite(ProgressionArt::MoneySprite(true));
    priceIcon.getComponent<Image>()->setRaycastTarget(false);
    RoadUi::label(*root, "Price", "", {0, -100}, {250, 60}, 40, RoadUi::kAccent, true);
    root->addComponent<Button>();
    return root;
}

std::unique_ptr<GameObject> noDiamondTip() {
    auto root = std::make_unique<GameObject>("NoDiamondTip", GameObject::Kind::Ui);
    GameObject& panel = RoadUi::window(*root, GetLanguage::Text(TextKey::notEnough, "余额不足"));
    RoadUi::label(panel, "Info", GetLanguage::Text(TextKey::missing, "还差"), {0, 160}, {800, 90}, 52);
    // Stands below the caption for "still short", so it is the place of the missing amount,
    // although the setter that takes it speaks of what the player has.
    Text& need = RoadUi::label(panel, "Need", "", {0, 40}, {800, 120}, 88, RoadUi::kAccent, true);
    Button& buy =
        RoadUi::button(panel, "Buy", GetLanguage::Text(TextKey::toStore, "去商店"), {0, -180}, {560, 130}, RoadUi::kGo);
    NoDiamondTip& tip = root->addComponent<NoDiamondTip>();
    tip.setHaveCoinText(&need);
    tip.setBuyCoinButton(&buy.gameObject());
    buy.onClick().addListener(tip, [&tip] { tip.ClickOK(); });
    return root;
}

std::unique_ptr<GameObject> rewardTip(const std::string& name, const std::string& title, Store::StoreType type) {
    auto root = std::make_unique<GameObject>(name, GameObject::Kind::Ui);
    GameObject& panel = RoadUi::window(*root, title);
    // True picks the diamond picture, as for the price icon of a store item; COIN passes false.
    // The same type goes to the tip below, so picture and reward kind agree.
    RoadUi::box(panel, "Icon", {0, 200}, {160, 160}, Color::white())
        .getComponent<Image>()
        ->setSprite(ProgressionArt::MoneySprite(type == Store::StoreType::DIAMOND));
    Text& count = RoadUi::label(panel, "Count", "", {0, 20}, {800, 140}, 96, RoadUi::kAccent, true);
    Button& ok =
        RoadUi::button(panel, "OK", GetLanguage::Text(TextKey::okay, "好的"), {0, -200}, {420, 130}, RoadUi::kGo);
    GetCoinTip& tip = root->addComponent<GetCoinTip>();
    tip.setCurStoreType(type);
    tip.setGetCoinCount(&count);
    ok.onClick().addListener(tip, [&tip] { tip.ClickCloseWiondow(); });
    return root;
}

std::unique_ptr<GameObject> watchAdTip() {
    auto root = std::make_unique<GameObject>("WatchADTip", GameObject::Kind::Ui);
    GameObject& panel = RoadUi::window(*root, GetLanguage::Text(TextKey::freeDiamond, "免费钻石"));
    // Added before the label, since the text needs the component's reward to fill {0}.
    WatchADTip& tip = root->addComponent<WatchADTip>();
    RoadUi::label(
        panel, "Info",
        GetLanguage::Format(TextKey::watchForDiamonds, "看视频得 {0} 钻石", {std::to_string(tip.rewardDiamond())}),
        {0, 80}, {800, 240}, 56);
    Button& watch =
        RoadUi::button(panel, "Watch", GetLanguage::Text(TextKey::watch, "观看"), {0, -180}, {480, 130}, RoadUi::kGo);
    watch.onClick().addListener(tip, [&tip] { tip.ClickWatchAD(); });
    return root;
}

std::unique_ptr<GameObject> purchaseOverlay() {
    auto root = std::make_unique<GameObject>("PurchaseOverlay", GameObject::Kind::Ui);
    GameObject& panel = RoadUi::window(*root, GetLanguage::Text(TextKey::checkout, "模拟支付"));
    RoadUi::label(panel, "Info", GetLanguage::Text(TextKey::checkoutInfo, "桌面版模拟支付"), {0, 200}, {820, 180}, 48);
    Text& product = RoadUi::label(panel, "Product", "", {0, 40}, {820, 90}, 44, RoadUi::kAccent, true);
    // At 210 to either side of the centre and 380 wide, the two buttons leave a gap of 40 between
    // them.
    Button& confirm = RoadUi::button(panel, "Confirm", GetLanguage::Text(TextKey::pay, "支付"), {-210, -200},
                                     {380, 130}, RoadUi::kGo);
    Button& cancel = RoadUi::button(panel, "Cancel", GetLanguage::Text(TextKey::cancel, "取消"), {210, -200},
                                    {380, 130}, RoadUi::kDim);
    PurchaseOverlay& overlay = root->addComponent<PurchaseOverlay>();
    overlay.setProductText(&product);
    confirm.onClick().addListener(overlay, [&overlay] { overlay.ClickConfirm(); });
    cancel.onClick().addListener(overlay, [&overlay] { overlay.ClickCancel(); });
    return root;
}

}  // namespace

// Functions are registered, not finished windows, so the captions are looked up when a window is
// built and not at registration.
void StoreWindowBuilder::registerTemplates(Resources& resources) {
    resources.registerTemplate("UI/Store", store);
    resources.registerTemplate("UI/StoreItem", storeItem);
    resources.registerTemplate("UI/NoDiamondTip", noDiamondTip);
    // rewardTip needs arguments, so a lambda supplies them; the title is looked up inside it to
    // keep that lookup late too.
    resources.registerTemplate("UI/GetCoinTip", [] {
        return rewardTip("GetCoinTip", GetLanguage::Text(TextKey::coinsReceived, "获得金币"), Store::StoreType::COIN);
    });
    resources.registerTemplate("UI/GetDiamondTip", [] {
        return rewardTip("GetDiamondTip", GetLanguage::Text(TextKey::diamondsReceived, "获得钻石"),
                         Store::StoreType::DIAMOND);
    });
    resources.registerTemplate("UI/WatchADTip", watchAdTip);
    resources.registerTemplate("UI/PurchaseOverlay", purchaseOverlay);
}

}  // namespace gb

#include "progression/UpgradeBuilder.h"

#include <memory>
#include <string>

#include "core/UserInfo.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "progression/ProgressionArt.h"
#include "progression/Upgrade.h"
#include "progression/UpgradeAddCounter.h"
#include "progression/UpgradeItem.h"
#include "progression/UpgradeRules.h"
#include "road/RoadUi.h"

namespace gb {
namespace {

constexpr Color kRow = Color::hex(0x2B3A52);
constexpr Color kPip = Color::hex(0x2DBE60);

Image& clearBox(GameObject& object) {
    Image& image = *object.getComponent<Image>();
    image.setRaycastTarget(false);
    return image;
}

UpgradeItem& buildRow(GameObject& info, UpgradeType type, Vec2 position) {
    GameObject& row = RoadUi::box(info, UserInfo::UpgradeName(type), position, {520, 140}, kRow, 20);
    UpgradeItem& item = row.addComponent<UpgradeItem>();
    item.setCurUpgradeType(type);
    UpgradeAddCounter& counter = row.addComponent<UpgradeAddCounter>();
    UpgradeItem::Widgets w;
    RoadUi::label(row, "Name", UserInfo::UpgradeName(type), {-150, 45}, {200, 40}, 28, RoadUi::kAccent, true);
    w.developText = &RoadUi::label(row, "Value", "", {-150, 0}, {200, 40}, 26);
    w.lvText = &RoadUi::label(row, "Lv", "", {-150, -45}, {200, 40}, 26);

    GameObject& pips = RoadUi::box(row, "Elements", {40, 45}, {180, 24}, Color::hex(0x111820), 6);
    clearBox(pips);
    for (int i = 0; i < UpgradeRules::kMaxLevel; ++i)
        clearBox(RoadUi::box(pips, "Pip" + std::to_string(i + 1), {-82.5f + 15.0f * static_cast<float>(i), 0}, {11, 18},
                             kPip, 3));
    w.elementsTrans = &pips;

    GameObject& price = RoadUi::box(row, "Price", {40, -5}, {180, 44}, Color::hex(0x000000, 0));
    clearBox(price);
    GameObject& icon = RoadUi::box(price, "Icon", {-65, 0}, {36, 36}, Color::white());
    w.moneyImage = &clearBox(icon);
    w.needCoin = &RoadUi::label(price, "Text", "", {20, 0}, {130, 44}, 28);
    w.upObj = &RoadUi::label(row, "Up", "▲", {40, -45}, {60, 40}, 28, RoadUi::kGo, true).gameObject();
    w.maxObj = &RoadUi::label(row, "Max", "MAX", {40, -45}, {120, 40}, 28, RoadUi::kAccent, true).gameObject();

    Button& buy = RoadUi::button(row, "Buy", "升级 Up", {190, 20}, {130, 64}, RoadUi::kGo, 28);
    w.upgradeButton = &buy;
    w.upgradeButtonObj = &buy.gameObject();
    GameObject& developing =
        RoadUi::button(row, "Developing", "研发中", {190, 20}, {130, 64}, RoadUi::kDim, 26).gameObject();
    developing.setActive(false);
    w.MovieButtonOBJ = &developing;
    w.developButton = &RoadUi::button(row, "Develop", "研发 Develop", {190, -40}, {130, 44}, Color::hex(0x3B82F6), 20);
    w.developButton->gameObject().findChild("Text")->getComponent<Text>()->setWrap(false);
    counter.setText(&RoadUi::label(row, "Timer", "", {-150, -45}, {200, 40}, 26, RoadUi::kAccent, true));
    w.lvText->rectTransform()->setAnchoredPosition({-40, -45});
    w.lvText->rectTransform()->setSizeDelta({90, 40});
    item.setWidgets(std::move(w));
    return item;
}

std::unique_ptr<GameObject> upgradePanel() {
    auto root = std::make_unique<GameObject>("Upgrade", GameObject::Kind::Ui);
    RectTransform& rect = *root->rectTransform();
    rect.setAnchors({0.5f, 0});
    rect.setPivot({0.5f, 0});
    rect.setSizeDelta({1080, 700});
    root->addComponent<Image>().setColor(RoadUi::kPanel);
    Upgrade& upgrade = root->addComponent<Upgrade>();
    Upgrade::Widgets w;
    RoadUi::label(*root, "Title", "升级 Upgrades", {-200, 300}, {600, 80}, 52, RoadUi::kAccent, true);
    RoadUi::button(*root, "Close", "返回 Back", {400, 300}, {220, 80}, RoadUi::kDim, 34)
        .onClick()
        .addListener(upgrade, [&upgrade] { upgrade.ClickCloseUpgrade(); });

    GameObject& info = RoadUi::box(*root, "Info", {0, -40}, {1080, 600}, Color::hex(0x000000, 0));
    clearBox(info);
    w.upgradeInfoObj = &info;
    for (int kind = 0; kind < 8; ++kind) {
        const Vec2 position{kind % 2 == 0 ? -270.0f : 270.0f, 210.0f - 145.0f * static_cast<float>(kind / 2)};
        UpgradeItem& item = buildRow(info, static_cast<UpgradeType>(kind), position);
        if (UpgradeRules::IsPerCar(item.curUpgradeType())) w.upgradeItems.emplace_back(&item);
    }

    GameObject& noCar = RoadUi::box(*root, "NoCar", {0, -40}, {1080, 600}, Color::hex(0x000000, 0));
    clearBox(noCar);
    noCar.setActive(false);
    w.noCarObj = &noCar;
    RoadUi::label(noCar, "Info", "先购买这辆车 Buy this car first", {0, 200}, {900, 80}, 40);
    struct Bonus {
        const char* name;
        Handle<Text> Upgrade::Widgets::*field;
    };
    float y = 90;
    for (const Bonus& b : {Bonus{"金币 Coins", &Upgrade::Widgets::addMoneyCountText},
                           Bonus{"主炮 Main gun", &Upgrade::Widgets::addMainGunCountText},
                           Bonus{"副炮 Sub gun", &Upgrade::Widgets::addMSubGunCountText},
                           Bonus{"生命 Life", &Upgrade::Widgets::addLifeCountText}}) {
        RoadUi::label(noCar, std::string("Label") + std::to_string(static_cast<int>(y)), b.name, {-150, y}, {400, 70},
                      38);
        w.*(b.field) = &RoadUi::label(noCar, b.name, "", {200, y}, {200, 70}, 38, RoadUi::kGo, true);
        y -= 90;
    }
    upgrade.setWidgets(std::move(w));
    return root;
}

std::unique_ptr<GameObject> developRed() {
    auto marker = std::make_unique<GameObject>(ProgressionArt::kDevelopRed, GameObject::Kind::Ui);
    marker->rectTransform()->setSizeDelta({13, 22});
    Image& image = marker->addComponent<Image>();
    image.setColor(Color::hex(0xE63946));
    image.setRaycastTarget(false);
    return marker;
}

}  // namespace

void UpgradeBuilder::registerTemplates(Resources& resources) {
    resources.registerTemplate("UI/Upgrade", upgradePanel);
    resources.registerTemplate(ProgressionArt::kDevelopRed, developRed);
}

}  // namespace gb

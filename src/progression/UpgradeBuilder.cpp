/*
 * Builds the upgrade panel and the red development marker in code and registers both as templates.
 * The panel holds two areas in the same place: the info area with eight upgrade rows in two
 * columns, and the area for a car not owned, with its four bonuses. buildRow makes one row and
 * links its widgets to an UpgradeItem and an UpgradeAddCounter on the same object. Handles
 * gathered on the way go to the components in one Widgets struct at the end.
 */
#include "progression/UpgradeBuilder.h"

#include <memory>
#include <string>

#include "core/GetLanguage.h"
#include "core/UserInfo.h"
#include "engine/EscapeKeyButton.h"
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

using TextKey = GetLanguage::LanguageTextEnum;

constexpr Color kRowColor = Color::hex(0x2B3A52);
constexpr Color kPip = Color::hex(0x2DBE60);

// The row caption of each upgrade kind, in the order of UpgradeType.
struct Caption {
    TextKey key;
    const char* chinese;
};
// Looked up by the number of the kind without a range check, so a new kind needs its entry at the
// matching place.
constexpr Caption kCaptions[] = {{TextKey::mainGun, "主炮"},        {TextKey::subGun, "副炮"},
                                 {TextKey::naijiu, "耐久"},         {TextKey::magnet, "磁铁"},
                                 {TextKey::doubleCoin, "双倍金币"}, {TextKey::hurt, "伤害"},
                                 {TextKey::speedUp, "加速"},        {TextKey::repair, "修理"}};

std::string caption(UpgradeType type) {
    const Caption& c = kCaptions[static_cast<int>(type)];
    return GetLanguage::Text(c.key, c.chinese);
}

// Leaves the colour alone: it only stops the image from catching clicks and returns it for further
// use. The object must have an Image already.
Image& clearBox(GameObject& object) {
    Image& image = *object.getComponent<Image>();
    image.setRaycastTarget(false);
    return image;
}

// A small button's caption on one line, inside the rounded ends and smaller where it is long (Korean).
void fitCaption(Button& button, float fontSize) {
    // Taken off the width once for both ends, so a button of 130 leaves 112 for its caption. The
    // width is set before the fitting, which has to work with the reduced box.
    constexpr float kEnds = 18;
    Text& caption = *button.gameObject().findChild("Text")->getComponent<Text>();
    caption.setWrap(false);
    RectTransform& rect = *caption.rectTransform();
    rect.setSizeDelta({button.rectTransform()->sizeDelta().x - kEnds, rect.sizeDelta().y});
    RoadUi::fitToWidth(caption, fontSize);
}

// The row belongs to info, so the returned reference lives as long as that tree. Item and counter
// must sit on the same object, because the counter finds its item with getComponent.
UpgradeItem& buildRow(GameObject& info, UpgradeType type, Vec2 position) {
    GameObject& row = RoadUi::box(info, UserInfo::UpgradeName(type), position, {520, 140}, kRowColor, 20);
    UpgradeItem& item = row.addComponent<UpgradeItem>();
    item.setCurUpgradeType(type);
    UpgradeAddCounter& counter = row.addComponent<UpgradeAddCounter>();
    UpgradeItem::Widgets w;
    RoadUi::label(row, "Name", caption(type), {-150, 45}, {200, 40}, 28, RoadUi::kAccent, true);
    w.developText = &RoadUi::label(row, "Value", "", {-150, 0}, {200, 40}, 26);
    w.lvText = &RoadUi::label(row, "Lv", "", {-45, -45}, {80, 40}, 26);

    GameObject& pips = RoadUi::box(row, "Elements", {40, 45}, {180, 24}, Color::hex(0x111820), 6);
    clearBox(pips);
    // Pips are 11 wide at a step of 15, which leaves gaps of 4. The first centre is -82.5; a
    // twelfth would lie at 82.5 and end at 88, just inside the half width of 90, so a higher
    // maximum level needs a wider box or a smaller step.
    for (int i = 0; i < UpgradeRules::kMaxLevel; ++i)
        clearBox(RoadUi::box(pips, "Pip" + std::to_string(i + 1), {-82.5f + 15.0f * static_cast<float>(i), 0}, {11, 18},
                             kPip, 3));
    w.elementsTrans = &pips;

    // Fully transparent; it only groups the icon and the amount.
    GameObject& price = RoadUi::box(row, "Price", {40, -5}, {180, 44}, Color::hex(0x000000, 0));
    clearBox(price);
    GameObject& icon = RoadUi::box(price, "Icon", {-65, 0}, {36, 36}, Color::white());
    w.moneyImage = &clearBox(icon);
    w.needCoin = &RoadUi::label(price, "Text", "", {20, 0}, {130, 44}, 28);
    // The arrow and the MAX label share one position, so the item gets both as objects it can show
    // or hide.
    w.upObj = &RoadUi::label(row, "Up", "▲", {55, -45}, {60, 40}, 28, RoadUi::kGo, true).gameObject();
    w.maxObj = &RoadUi::label(row, "Max", "MAX", {55, -45}, {110, 40}, 28, RoadUi::kAccent, true).gameObject();

    Button& buy =
        RoadUi::button(row, "Buy", GetLanguage::Text(TextKey::upgrade, "升级"), {190, 20}, {130, 64}, RoadUi::kGo, 24);
    fitCaption(buy, 24);
    w.upgradeButton = &buy;
    w.upgradeButtonObj = &buy.gameObject();
    Button& developingButton = RoadUi::button(row, "Developing", GetLanguage::Text(TextKey::developing, "研发中"),
                                              {190, 20}, {130, 64}, RoadUi::kDim, 26);
    fitCaption(developingButton, 26);
    GameObject& developing = developingButton.gameObject();
    // It has the place and size of the Buy button and was added later, so it would cover that
    // button if it started visible.
    developing.setActive(false);
    w.MovieButtonOBJ = &developing;
    w.developButton = &RoadUi::button(row, "Develop", GetLanguage::Text(TextKey::develop, "研发"), {190, -40},
                                      {130, 44}, Color::hex(0x3B82F6), 20);
    fitCaption(*w.developButton, 20);
    // The timer label goes to the counter, not to the item's widgets: the counter writes the time
    // or the caption into it.
    counter.setText(&RoadUi::label(row, "Timer", "", {-170, -45}, {160, 40}, 26, RoadUi::kAccent, true));
    item.setWidgets(std::move(w));
    return item;
}

std::unique_ptr<GameObject> upgradePanel() {
    auto root = std::make_unique<GameObject>("Upgrade", GameObject::Kind::Ui);
    RectTransform& rect = *root->rectTransform();
    // Anchor and pivot at the bottom centre make position (0, 0) rest on the lower edge, which is
    // where the panel's slide ends.
    rect.setAnchors({0.5f, 0});
    rect.setPivot({0.5f, 0});
    rect.setSizeDelta({1080, 700});
    root->addComponent<Image>().setColor(RoadUi::kPanel);
    Upgrade& upgrade = root->addComponent<Upgrade>();
    Upgrade::Widgets w;
    RoadUi::label(*root, "Title", GetLanguage::Text(TextKey::upgrade, "升级"), {-200, 300}, {600, 80}, 52,
                  RoadUi::kAccent, true);
    Button& close = RoadUi::button(*root, "Close", GetLanguage::Text(TextKey::back, "返回"), {400, 300}, {220, 80},
                                   RoadUi::kDim, 34);
    close.onClick().addListener(upgrade, [&upgrade] { upgrade.ClickCloseUpgrade(); });
    close.gameObject().addComponent<EscapeKeyButton>();

    GameObject& info = RoadUi::box(*root, "Info", {0, -40}, {1080, 600}, Color::hex(0x000000, 0));
    clearBox(info);
    w.upgradeInfoObj = &info;
    for (int kind = 0; kind < 8; ++kind) {
        // Even kinds go left and odd ones right, with a new line for each pair: kind 3 lands at x
        // 270 and y 210 - 145 = 65. Rows 140 high keep a gap of 5.
        const Vec2 position{kind % 2 == 0 ? -270.0f : 270.0f, 210.0f - 145.0f * static_cast<float>(kind / 2)};
        UpgradeItem& item = buildRow(info, static_cast<UpgradeType>(kind), position);
        // All eight rows are built, but only the per-car kinds enter the list that the panel
        // refills when the shown car changes.
        if (UpgradeRules::IsPerCar(item.curUpgradeType())) w.upgradeItems.emplace_back(&item);
    }

    GameObject& noCar = RoadUi::box(*root, "NoCar", {0, -40}, {1080, 600}, Color::hex(0x000000, 0));
    clearBox(noCar);
    // Hidden until InitUpgrade finds that the shown car is not owned.
    noCar.setActive(false);
    w.noCarObj = &noCar;
    RoadUi::label(noCar, "Info", GetLanguage::Text(TextKey::buyCarFirst, "先购买这辆车"), {0, 200}, {900, 80}, 40);
    struct Bonus {
        const char* name;
        TextKey key;
        const char* chinese;
        // Pointer to the member of Widgets that receives the label, so one loop can fill four
        // different handles.
        Handle<Text> Upgrade::Widgets::*field;
    };
    // The lines lie at 90, 0, -90 and -180; the caption objects take their names from these
    // numbers, which keeps them distinct.
    float y = 90;
    for (const Bonus& b : {Bonus{"Coins", TextKey::coin, "金币", &Upgrade::Widgets::addMoneyCountText},
                           Bonus{"Main gun", TextKey::mainGun, "主炮", &Upgrade::Widgets::addMainGunCountText},
                           Bonus{"Sub gun", TextKey::subGun, "副炮", &Upgrade::Widgets::addMSubGunCountText},
                           Bonus{"Life", TextKey::life, "生命", &Upgrade::Widgets::addLifeCountText}}) {
        RoadUi::label(noCar, std::string("Label") + std::to_string(static_cast<int>(y)),
                      GetLanguage::Text(b.key, b.chinese), {-150, y}, {400, 70}, 38);
        w.*(b.field) = &RoadUi::label(noCar, b.name, "", {200, y}, {200, 70}, 38, RoadUi::kGo, true);
        y -= 90;
    }
    // Comes after the loop, since w is moved from here on.
    upgrade.setWidgets(std::move(w));
    return root;
}

std::unique_ptr<GameObject> developRed() {
    auto marker = std::make_unique<GameObject>(ProgressionArt::kDevelopRed, GameObject::Kind::Ui);
    // A pip is 11 by 18, so a marker centred on one covers it with 1 to spare at the sides and 2
    // above and below.
    marker->rectTransform()->setSizeDelta({13, 22});
    Image& image = marker->addComponent<Image>();
    image.setColor(Color::hex(0xE63946));
    image.setRaycastTarget(false);
    return marker;
}

}  // namespace

void UpgradeBuilder::registerTemplates(Resources& resources) {
    resources.registerTemplate("UI/Upgrade", upgradePanel);
    // The same constant names the template and the object it builds, so the two cannot drift
    // apart.
    resources.registerTemplate(ProgressionArt::kDevelopRed, developRed);
}

}  // namespace gb

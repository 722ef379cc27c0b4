/*
 * Builds the car-change window as a tree of UI objects and registers the function that does so as
 * a template. changeCarWindow lays out the panel, the strip and its wide content, and buildRow
 * adds a row for each record of the cars table, with children in the order the CarItem positions
 * expect. A ScrollRect then pages the content by one row width, and the ChangeCar component
 * receives it together with the two arrows. Prices, ownership, gun sprites and the centred look
 * are left for ChangeCar to fill in when it starts.
 */
#include "progression/ChangeCarBuilder.h"

#include <memory>
#include <string>

#include "core/GetConfig.h"
#include "core/GetLanguage.h"
#include "engine/Engine.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/ScrollRect.h"
#include "progression/CarItem.h"
#include "progression/ChangeCar.h"
#include "road/RoadCarArt.h"
#include "road/RoadUi.h"

namespace gb {
namespace {

using TextKey = GetLanguage::LanguageTextEnum;

// The strip is drawn at a reduced scale so that the rows on either side of the centred car show in full: in
// strip units the view spans the centre row and its two neighbours, and the rows two away lie outside it.
constexpr float kStripScale = 0.62f;
constexpr Vec2 kStripOnScreen{1000, 744};
// The strip is scaled down, so its own size is scaled up to match: 1000 / 0.62 is about 1613 units
// wide and 744 / 0.62 is 1200 high.
constexpr float kViewWidth = kStripOnScreen.x / kStripScale;
constexpr float kViewHeight = kStripOnScreen.y / kStripScale;
// Blank space at both ends, about (1613 - 560) / 2 = 526, which lets the first and last rows reach
// the centre.
constexpr float kPadding = (kViewWidth - ChangeCar::kRowWidth) / 2;
constexpr float kRowY = 120;
// Measured from the centre, a neighbour's text ends at 560 + 190 = 750, inside the half view of
// about 806, and a row two away starts at 1120 - 190 = 930, outside it.
constexpr float kInfoWidth = 380;

GameObject& picture(GameObject& parent, std::string name, Vec2 position, Vec2 size) {
    GameObject& object = RoadUi::box(parent, std::move(name), position, size, Color::white());
    // Pictures do not take the pointer, so a drag that starts on one can reach the strip behind
    // it.
    object.getComponent<Image>()->setRaycastTarget(false);
    object.getComponent<Image>()->setPreserveAspect(true);
    return object;
}

// A fully transparent box that only groups its children and lets the pointer through.
GameObject& clearBox(GameObject& parent, std::string name, Vec2 position, Vec2 size) {
    GameObject& object = RoadUi::box(parent, std::move(name), position, size, Color::hex(0x000000, 0));
    object.getComponent<Image>()->setRaycastTarget(false);
    return object;
}

// The car's name in the player's language; a car past the named ones keeps the table's name.
std::string carName(const CarConfig& car) {
    // Counts the name keys, which have to stay consecutive in the enum: car 3 is reached as
    // carName1 + 2.
    constexpr int kNamed = static_cast<int>(TextKey::carName8) - static_cast<int>(TextKey::carName1) + 1;
    if (car.ID < 1 || car.ID > kNamed) return car.name;
    return GetLanguage::Text(static_cast<TextKey>(static_cast<int>(TextKey::carName1) + car.ID - 1), car.name);
}

// What the car adds to a run: one line per bonus, its caption and "+n%".
void buildBonuses(GameObject& row, const CarConfig& car) {
    struct Bonus {
        const char* name;
        TextKey key;
        const char* chinese;
        int value;
    };
    GameObject& bonuses = clearBox(row, "Bonuses", {0, -290}, {kInfoWidth, 200});
    float y = 75;
    for (const Bonus& b : {Bonus{"Coins", TextKey::coin, "金币", car.addMoney},
                           Bonus{"MainGun", TextKey::mainGun, "主炮", car.addMainGun},
                           Bonus{"SubGun", TextKey::subGun, "副炮", car.addSubGun},
                           Bonus{"Life", TextKey::naijiu, "耐久", car.addLife}}) {
        GameObject& line = clearBox(bonuses, b.name, {0, y}, {kInfoWidth, 48});
        Text& caption = RoadUi::label(line, "Label", GetLanguage::Text(b.key, b.chinese), {-55, 0}, {270, 48}, 36);
        caption.setAlignment(TextAlignment::MiddleLeft);
        RoadUi::fitToWidth(caption, 36);
        const std::string percent = std::string("+").append(std::to_string(b.value)).append("%");
        Text& value = RoadUi::label(line, "Value", percent, {130, 0}, {120, 48}, 36, RoadUi::kGo, true);
        value.setAlignment(TextAlignment::MiddleRight);
        y -= 50;
    }
}

void buildRow(GameObject& content, const CarConfig& car, float x) {
    GameObject& row = picture(content, "Car" + std::to_string(car.ID), {x, kRowY}, {220, 352});
    row.getComponent<Image>()->setSprite(
        Engine::current().resources().sprite(RoadCarArt::kCarAtlas, std::to_string(car.ID)));
    row.addComponent<CarItem>().setCarID(car.ID);

    // ChangeCar finds children by position, not by name: Guns, Locked, Owned here, then Base,
    // MainGun, SubGun and Buy, Price, Icon inside the first two. A new child has to go after
    // these, or the CarItem constants must change with it.
    GameObject& guns = clearBox(row, "Guns", {0, 20}, {120, 120});
    picture(guns, "Base", {0, 0}, {90, 90});
    picture(guns, "MainGun", {0, 10}, {90, 90});
    RoadUi::box(guns, "SubGun", {70, -40}, {26, 60}, Color::hex(0xD1D5DB), 8)
        .getComponent<Image>()
        ->setRaycastTarget(false);

    GameObject& locked = clearBox(row, "Locked", {0, -470}, {kInfoWidth, 130});
    RoadUi::button(locked, "Buy", GetLanguage::Text(TextKey::buy, "购买"), {0, -30}, {240, 70}, RoadUi::kGo, 32);
    // Left empty here; ChangeCar::SetIsHave writes the price and picks the currency icon while the
    // car is not owned.
    RoadUi::label(locked, "Price", "", {25, 35}, {200, 50}, 34, RoadUi::kAccent, true);
    picture(locked, "Icon", {-95, 35}, {44, 44});
    RoadUi::label(row, "Owned", GetLanguage::Text(TextKey::owned, "已拥有"), {0, -450}, {kInfoWidth, 60}, 36,
                  RoadUi::kGo, true);

    Text& name = RoadUi::label(row, "Name", carName(car), {0, 225}, {kInfoWidth, 64}, 46, RoadUi::kAccent, true);
    RoadUi::fitToWidth(name, 46);
    buildBonuses(row, car);
}

// A page turn by one car; `step` -1 is the previous car, +1 the next.
Button& arrow(GameObject& panel, const char* name, const char* caption, float x, ScrollRect& sr, int step) {
    Button& button = RoadUi::button(panel, name, caption, {x, -540}, {150, 120}, RoadUi::kDim, 56);
    // The ScrollRect is also the listener's owner, as the lambda keeps a reference to it. The
    // click only turns the page; ChangeCar learns of it through the page-change event.
    button.onClick().addListener(sr, [&sr, step] { sr.setPage(sr.currentPage() + step); });
    return button;
}

std::unique_ptr<GameObject> changeCarWindow() {
    auto root = std::make_unique<GameObject>("ChangeCar", GameObject::Kind::Ui);
    GameObject& panel = RoadUi::window(*root, GetLanguage::Text(TextKey::changeCar, "换车"));
    panel.rectTransform()->setSizeDelta({1040, 1300});
    GameObject& strip = RoadUi::box(panel, "Strip", {0, 0}, {kViewWidth, kViewHeight}, Color::hex(0x111820, 0.6f));
    strip.transform().setLocalScale({kStripScale, kStripScale});
    const auto& cars = GetConfig::GetInst().carsConfig().records();
    GameObject& content = strip.createChild("Content");
    RectTransform& rect = *content.rectTransform();
    // Anchor and pivot both sit at the left middle, so the content starts at the strip's left
    // edge.
    rect.setAnchors({0, 0.5f});
    rect.setPivot({0, 0.5f});
    const float width = 2 * kPadding + ChangeCar::kRowWidth * static_cast<float>(cars.size());
    rect.setSizeDelta({width, kViewHeight});
    // Row positions count from the middle of the content, hence the - width / 2. With 8 cars the
    // rows run from -1960 to 1960 in steps of 560. The first then lies half a view from the left
    // edge, so page 0 shows it centred.
    for (size_t i = 0; i < cars.size(); ++i)
        buildRow(content, cars[i], kPadding + ChangeCar::kRowWidth * (static_cast<float>(i) + 0.5f) - width / 2);
    ScrollRect& sr = strip.addComponent<ScrollRect>();
    sr.setContent(&rect);
    sr.setVertical(false);
    sr.setPaging(true);
    // The page width has to equal the row spacing, or later pages would drift off their rows.
    sr.setPageWidth(ChangeCar::kRowWidth);
    ChangeCar& screen = root->addComponent<ChangeCar>();
    screen.setScrollRect(&sr);
    screen.setArrows(&arrow(panel, "Previous", "<", -380, sr, -1), &arrow(panel, "Next", ">", 380, sr, 1));
    return root;
}

}  // namespace

// Registers the function, not a finished window, so the cars table and the texts are read when a
// window is built.
void ChangeCarBuilder::registerTemplates(Resources& resources) {
    resources.registerTemplate("UI/ChangeCar", changeCarWindow);
}

}  // namespace gb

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

using Key = GetLanguage::LanguageTextEnum;

constexpr float kViewWidth = 900;
constexpr float kViewHeight = 760;
constexpr float kPadding = (kViewWidth - ChangeCar::kRowWidth) / 2;

GameObject& picture(GameObject& parent, std::string name, Vec2 position, Vec2 size) {
    GameObject& object = RoadUi::box(parent, std::move(name), position, size, Color::white());
    object.getComponent<Image>()->setRaycastTarget(false);
    object.getComponent<Image>()->setPreserveAspect(true);
    return object;
}

void buildRow(GameObject& content, const CarConfig& car, float x) {
    GameObject& row = picture(content, "Car" + std::to_string(car.ID), {x, 40}, {220, 352});
    row.getComponent<Image>()->setSprite(
        Engine::current().resources().sprite(RoadCarArt::kCarAtlas, std::to_string(car.ID)));
    row.addComponent<CarItem>().setCarID(car.ID);

    GameObject& guns = RoadUi::box(row, "Guns", {0, 20}, {120, 120}, Color::hex(0x000000, 0));
    guns.getComponent<Image>()->setRaycastTarget(false);
    picture(guns, "Base", {0, 0}, {90, 90});
    picture(guns, "MainGun", {0, 10}, {90, 90});
    RoadUi::box(guns, "SubGun", {70, -40}, {26, 60}, Color::hex(0xD1D5DB), 8)
        .getComponent<Image>()
        ->setRaycastTarget(false);

    GameObject& locked = RoadUi::box(row, "Locked", {0, -230}, {300, 100}, Color::hex(0x000000, 0));
    locked.getComponent<Image>()->setRaycastTarget(false);
    RoadUi::button(locked, "Buy", GetLanguage::Text(Key::buy, "购买"), {0, -20}, {220, 70}, RoadUi::kGo, 30);
    RoadUi::label(locked, "Price", "", {20, 40}, {180, 50}, 32, RoadUi::kAccent, true);
    picture(locked, "Icon", {-80, 40}, {40, 40});
    RoadUi::label(row, "Owned", GetLanguage::Text(Key::owned, "已拥有"), {0, -230}, {300, 60}, 32, RoadUi::kGo, true);
}

std::unique_ptr<GameObject> changeCarWindow() {
    auto root = std::make_unique<GameObject>("ChangeCar", GameObject::Kind::Ui);
    GameObject& panel = RoadUi::window(*root, GetLanguage::Text(Key::changeCar, "换车"));
    GameObject& strip = RoadUi::box(panel, "Strip", {0, 20}, {kViewWidth, kViewHeight}, Color::hex(0x111820, 0.6f));
    const auto& cars = GetConfig::GetInst().carsConfig().records();
    GameObject& content = strip.createChild("Content");
    RectTransform& rect = *content.rectTransform();
    rect.setAnchors({0, 0.5f});
    rect.setPivot({0, 0.5f});
    const float width = 2 * kPadding + ChangeCar::kRowWidth * static_cast<float>(cars.size());
    rect.setSizeDelta({width, kViewHeight});
    for (size_t i = 0; i < cars.size(); ++i)
        buildRow(content, cars[i], kPadding + ChangeCar::kRowWidth * (static_cast<float>(i) + 0.5f) - width / 2);
    ScrollRect& sr = strip.addComponent<ScrollRect>();
    sr.setContent(&rect);
    sr.setVertical(false);
    sr.setPaging(true);
    sr.setPageWidth(ChangeCar::kRowWidth);
    root->addComponent<ChangeCar>().setScrollRect(&sr);
    return root;
}

}  // namespace

void ChangeCarBuilder::registerTemplates(Resources& resources) {
    resources.registerTemplate("UI/ChangeCar", changeCarWindow);
}

}  // namespace gb

#include "road/MenuWindowBuilder.h"

#include <memory>
#include <string>

#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "progression/SettingsContent.h"
#include "road/LifeTimeText.h"
#include "road/MainUIManager.h"
#include "road/RoadUi.h"

namespace gb {
namespace {

constexpr const char* kComingSoon = "敬请期待\nComing soon";

struct PlannedWindow {
    const char* path;
    const char* title;
};

constexpr PlannedWindow kPlannedWindows[] = {
    {"UI/Store", "商店 Store"},
    {"UI/SignIn", "每日签到 Sign-in"},
    {"UI/Achievement", "成就 Achievements"},
};

std::unique_ptr<GameObject> plannedWindow(const std::string& name, const char* title) {
    auto root = std::make_unique<GameObject>(name, GameObject::Kind::Ui);
    GameObject& panel = RoadUi::window(*root, title);
    RoadUi::label(panel, "Info", kComingSoon, {0, 40}, {800, 400}, 72, RoadUi::kInk, true);
    return root;
}

std::unique_ptr<GameObject> lifeTip() {
    auto root = std::make_unique<GameObject>("LifeTip", GameObject::Kind::Ui);
    GameObject& panel = RoadUi::window(*root, "体力不足 No lives left");
    RoadUi::box(panel, "Heart", {0, 220}, {180, 180}, Color::hex(0xE63946), 90);
    RoadUi::label(panel, "Info", "下一条命 Next life in", {0, 40}, {820, 90}, 48);
    Text& timer = RoadUi::label(panel, "Timer", "", {0, -60}, {600, 110}, 80, RoadUi::kAccent, true);
    timer.gameObject().addComponent<LifeTimeText>();
    Button& store = RoadUi::button(panel, "Store", "购买体力 Buy lives", {0, -250}, {560, 130}, RoadUi::kGo);
    store.onClick().addListener([] {
        if (MainUIManager* menu = MainUIManager::inst()) menu->ClickStore(3);
    });
    return root;
}

}  // namespace

void MenuWindowBuilder::registerTemplates(Resources& resources) {
    for (const PlannedWindow& planned : kPlannedWindows) {
        const std::string path = planned.path;
        const char* title = planned.title;
        resources.registerTemplate(path, [name = path.substr(3), title] { return plannedWindow(name, title); });
    }
    resources.registerTemplate("UI/LifeTip", lifeTip);
    SettingsContent::registerTemplates(resources);
}

}  // namespace gb

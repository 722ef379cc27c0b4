#include "progression/AchievementWindowBuilder.h"

#include <memory>
#include <string>

#include "core/GetLanguage.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "engine/VerticalLayoutGroup.h"
#include "progression/Achievement.h"
#include "progression/ProgressionArt.h"
#include "road/RoadUi.h"

namespace gb {
namespace {

using TextKey = GetLanguage::LanguageTextEnum;

constexpr Color kRed = Color::hex(0xE63946);

std::unique_ptr<GameObject> missionItem() {
    auto root = std::make_unique<GameObject>("missionItem", GameObject::Kind::Ui);
    root->rectTransform()->setSizeDelta({820, 130});
    root->addComponent<Image>().setColor(Color::hex(0x2B3A52));
    root->getComponent<Image>()->setCornerRadius(16);
    GameObject& area = root->createChild("Reward");
    area.rectTransform()->stretch();
    RoadUi::label(area, "Description", "", {-100, 25}, {560, 64}, 34);
    GameObject& icon = RoadUi::box(area, "Icon", {-340, -32}, {44, 44}, Color::white());
    icon.getComponent<Image>()->setSprite(ProgressionArt::MoneySprite(false));
    icon.getComponent<Image>()->setRaycastTarget(false);
    RoadUi::label(area, "Amount", "", {-230, -32}, {160, 50}, 34, RoadUi::kAccent, true);
    // The list colours the badge and its label alike: the badge is a rim around a dark face, a claim button.
    GameObject& badge = RoadUi::box(*root, "State", {300, 0}, {190, 76}, RoadUi::kDim);
    badge.getComponent<Image>()->setSprite(ProgressionArt::BadgeSprite());
    badge.getComponent<Image>()->setRaycastTarget(false);
    RoadUi::label(badge, "Label", "", {0, 0}, {176, 64}, 32, RoadUi::kInk, true);
    // The progress towards the target: the fill shows the part reached.
    GameObject& progress = RoadUi::box(*root, "Progress", {20, -32}, {240, 18}, Color::hex(0x111820), 9);
    progress.getComponent<Image>()->setRaycastTarget(false);
    RoadUi::box(progress, "Fill", {0, 0}, {240, 18}, RoadUi::kGo, 9).getComponent<Image>()->setRaycastTarget(false);
    root->addComponent<Button>();
    return root;
}

// The red dot [0] and the daily badge [1] at the top right of a button, before its caption.
void addDots(GameObject& button, Vec2 at) {
    GameObject& dot = RoadUi::box(button, "Red", at, {40, 40}, kRed, 20);
    GameObject& badge = RoadUi::box(button, "DailyReady", at, {40, 40}, RoadUi::kGo, 20);
    dot.setActive(false);
    badge.setActive(false);
    button.child(0)->setSiblingIndex(2);  // the caption after the dot and the badge
}

constexpr const char* kTabs[] = {"Achievements", "Daily"};
constexpr Color kTabIdle = Color::hex(0x2D3748);
constexpr Color kCaptionIdle = Color::hex(0x9AA5B1);

// The tab of the shown list stands out: a lighter face and a gold caption.
void showSelectedTab(GameObject& panel, const std::string& selected) {
    for (const char* name : kTabs) {
        GameObject* tab = panel.findChild(name);
        if (!tab) continue;
        const bool on = selected == name;
        if (Image* image = tab->getComponent<Image>()) image->setColor(on ? RoadUi::kDim : kTabIdle);
        if (GameObject* caption = tab->findChild("Text"))
            if (Text* text = caption->getComponent<Text>()) text->setColor(on ? RoadUi::kAccent : kCaptionIdle);
    }
}

// An entry button with its red dot and daily badge, and the list it opens.
void entry(GameObject& panel, GameObject& lists, int type, const char* name, const std::string& caption, float x) {
    Button& button = RoadUi::button(panel, name, caption, {x, 330}, {380, 110}, RoadUi::kDim, 38);
    GameObject& object = button.gameObject();
    addDots(object, {170, 40});

    GameObject& list = lists.createChild(std::string(name) + "List");
    list.rectTransform()->stretch();
    list.setActive(type == Achievement::Achievements);
    // A scroll view: the list places its content far below when it fills it, and the view brings it back.
    GameObject& content = list.createChild("Content");
    content.rectTransform()->setAnchors({0.5f, 1});
    content.rectTransform()->setPivot({0.5f, 1});
    content.rectTransform()->setSizeDelta({820, 700});
    auto& layout = content.addComponent<VerticalLayoutGroup>();
    layout.setSpacing({0, 12});
    layout.setFitContent(true);
    auto& scroll = list.addComponent<ScrollRect>();
    scroll.setContent(content.rectTransform());
    scroll.setHorizontal(false);

    Achievement& achievement = object.addComponent<Achievement>();
    achievement.setCurAchievementType(type);
    achievement.setAchievementParent(&content);
    achievement.setDiamondSprite(ProgressionArt::MoneySprite(true));
    button.onClick().addListener(achievement, [&achievement, &panel, &lists, &list, tab = std::string(name)] {
        for (const auto& other : lists.children()) other->setActive(false);
        showSelectedTab(panel, tab);
        achievement.ClickAchievWindow(list);
    });
}

std::unique_ptr<GameObject> achievementWindow() {
    auto root = std::make_unique<GameObject>("Achievement", GameObject::Kind::Ui);
    GameObject& panel = RoadUi::window(*root, GetLanguage::Text(TextKey::achieve, "成就"));
    GameObject& lists = panel.createChild("Lists");
    lists.rectTransform()->setSizeDelta({820, 620});
    lists.rectTransform()->setAnchoredPosition({0, -40});
    entry(panel, lists, Achievement::Achievements, kTabs[0], GetLanguage::Text(TextKey::achieve, "成就"), -200);
    entry(panel, lists, Achievement::Daily, kTabs[1], GetLanguage::Text(TextKey::dailyTab, "每日"), 200);
    showSelectedTab(panel, kTabs[0]);
    return root;
}

}  // namespace

void AchievementWindowBuilder::AddMenuEntries(GameObject& button) {
    addDots(button, {65, 65});
    for (int type : {Achievement::Achievements, Achievement::Daily})
        button.addComponent<Achievement>().setCurAchievementType(type);
}

void AchievementWindowBuilder::registerTemplates(Resources& resources) {
    resources.registerTemplate("UI/missionItem", missionItem);
    resources.registerTemplate("UI/Achievement", achievementWindow);
}

}  // namespace gb

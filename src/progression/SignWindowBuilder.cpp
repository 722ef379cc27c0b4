/*
 * Builds the sign-in window in code and wires its Sign component. build() makes the panel, the
 * item grid, the ready badge and the status line, then hands them to Sign, which fills in rewards
 * and states once it has the time. The item layout and Sign share a fixed child order.
 */
#include "progression/SignWindowBuilder.h"

#include "core/GetLanguage.h"
#include "engine/Button.h"
#include "engine/GridLayoutGroup.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "progression/ProgressionArt.h"
#include "progression/Sign.h"
#include "road/RoadUi.h"

namespace gb {
namespace {

using TextKey = GetLanguage::LanguageTextEnum;

// Children in the order Sign reads them.
void signItem(GameObject& parent, int day) {
    // Day counts from 0, so the first item is named Day0 but labelled as day 1. Each box or label
    // added directly to the item takes the next child index, so a new one belongs after Overlay;
    // put in between, it would shift the indices Sign uses. Claim and Coin hang under other
    // children and do not count.
    GameObject& item = RoadUi::box(parent, "Day" + std::to_string(day), {0, 0}, {250, 230}, Color::hex(0x2B3A52), 24);
    item.addComponent<Button>();
    RoadUi::box(item, "Claimed", {80, 80}, {60, 60}, RoadUi::kGo, 30);
    GameObject& highlight = RoadUi::box(item, "Highlight", {0, 0}, {250, 230}, Color::hex(0xFFB627, 0.35f), 24);
    Button& claim = RoadUi::button(highlight, "Claim", GetLanguage::Text(TextKey::get, "领取"), {0, -85}, {200, 50},
                                   RoadUi::kGo, 30);
    claim.getComponent<Image>()->setRaycastTarget(false);  // the item takes the tap
    Text& waiting = RoadUi::label(item, "Waiting", GetLanguage::Text(TextKey::tomorrow, "明天"), {0, -85}, {240, 50},
                                  30, RoadUi::kInk);
    waiting.setBlankAllowed(true);  // a later day shows its number and reward only
    RoadUi::label(item, "Day", GetLanguage::Format(TextKey::dayNumber, "第{0}天", {std::to_string(day + 1)}), {0, 70},
                  {240, 60}, 34);
    // Left empty here because Sign::LayOut() writes the amount from its reward list.
    Text& reward = RoadUi::label(item, "Reward", "", {25, 0}, {180, 70}, 48, RoadUi::kAccent, true);
    GameObject& coin = RoadUi::box(reward.gameObject(), "Coin", {-120, 0}, {46, 46}, Color::white());
    coin.getComponent<Image>()->setSprite(ProgressionArt::MoneySprite(false));
    // The coin picture lies within the item's area and must let the tap through to the item's
    // button.
    coin.getComponent<Image>()->setRaycastTarget(false);
    RoadUi::box(item, "Overlay", {0, 0}, {250, 230}, Color::hex(0x000000, 0.45f), 24);
}

}  // namespace

// The caller owns the returned tree. Sign gets handles to objects inside it, so the parts live and
// end with the root.
std::unique_ptr<GameObject> SignWindowBuilder::build(int signType, int items) {
    auto root = std::make_unique<GameObject>("SignIn", GameObject::Kind::Ui);
    GameObject& panel =
        RoadUi::window(*root, signType == Sign::Consecutive ? GetLanguage::Text(TextKey::signStreak, "连续签到")
                                                            : GetLanguage::Text(TextKey::dailySign, "每日签到"));
    GameObject& parent = panel.createChild("Items");
    parent.rectTransform()->setSizeDelta({820, 720});
    parent.rectTransform()->setAnchoredPosition({0, 20});
    // Three columns of 250 with two gaps of 20 take 790 of the 820 width. Seven items fill rows of
    // 3, 3 and 1.
    auto& grid = parent.addComponent<GridLayoutGroup>();
    grid.setCellSize({250, 230});
    grid.setColumnCount(3);
    grid.setSpacing({20, 20});
    // Items beyond the reward list are hidden by Sign, so the count may differ from the list: the
    // default 7 use the first 7 of the 16 cumulative rewards.
    for (int day = 0; day < items; ++day) signItem(parent, day);
    // The corner close button of the merge panels; the waiting-reward dot sits at the title's end.
    Button& close = RoadUi::button(panel, "CornerClose", "X", {390, 490}, {96, 96}, Color::hex(0x8A3B3B), 50);
    close.getComponent<Image>()->setCornerRadius(30);
    // Relies on the panel having a Title child with a Text; both are dereferenced unchecked.
    Text& title = *panel.findChild("Title")->getComponent<Text>();
    // The offset follows the text's width, as the title differs by type and language: a title 200
    // wide puts the badge at 200 / 2 + 12 = 112.
    GameObject& indicator = RoadUi::box(title.gameObject(), "Ready", {title.preferredWidth() / 2 + 12, 24}, {30, 30},
                                        Color::hex(0xE63946), 15);
    Text& status = RoadUi::label(panel, "Status", "", {0, -350}, {820, 110}, 36);
    status.setBlankAllowed(true);  // while the sign-in works

    // The type and handles are set while the tree is being built, as Sign::start() already uses
    // the badge, the items and the status line.
    Sign& sign = root->addComponent<Sign>();
    sign.setSignType(signType);
    sign.setSignItemParent(&parent);
    sign.setIndicator(&indicator);
    sign.setStatusText(&status);
    return root;
}

void SignWindowBuilder::registerTemplates(Resources& resources) {
    // The lambda builds a new window on each call, so instances share no objects or state.
    resources.registerTemplate("UI/SignIn", [] { return build(Sign::Cumulative); });
}

}  // namespace gb

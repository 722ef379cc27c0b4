/*
 * Builds three object trees in code, a leaderboard row, the leaderboard window and the nickname
 * dialog, and registers the builder functions under paths declared by the panel classes. The two
 * panel builders add their component to the root, then create the widgets and store pointers to
 * them in the component's fields. Those pointers lead into the tree that the returned unique_ptr
 * owns, so they hold only while that tree lives. Offsets passed to UiBuild are measured between
 * the centres of parent and child.
 */
#include "merge/RankingTemplates.h"

#include <memory>
#include <string>

#include "core/GetLanguage.h"
#include "engine/Button.h"
#include "engine/EscapeKeyButton.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/ScrollRect.h"
#include "engine/SpriteAtlas.h"
#include "engine/Text.h"
#include "engine/VerticalLayoutGroup.h"
#include "merge/TafangRanking.h"
#include "merge/TafangSetName.h"
#include "merge/UiBuild.h"
#include "services/GameScore.h"

namespace gb {
namespace {

using TextKey = GetLanguage::LanguageTextEnum;

constexpr Color kDim = Color::hex(0x000000, 0.6f);
constexpr Color kRowText = TafangRanking::kRowTextColor;
constexpr Vec2 kRowSize{960, 84};

// Columns run left to right across the 960 wide row, whose edges are at -480 and 480: Rank starts
// at -420 - 50 = -470 and LV ends at 430 + 50 = 480. No component here holds pointers to the
// labels, so code that fills a row depends on the child names.
std::unique_ptr<GameObject> buildRankingItem() {
    auto root = std::make_unique<GameObject>("TafangRankingItem", GameObject::Kind::Ui);
    root->rectTransform()->setSizeDelta(kRowSize);
    Image& back = root->addComponent<Image>();
    back.setColor(TafangRanking::kRowColor);
    back.setCornerRadius(16);
    back.setRaycastTarget(false);
    UiBuild::label(*root, "Rank", {-420, 0}, {100, 84}, "--", 36, kRowText).setBold(true);
    UiBuild::label(*root, "Name", {-190, 0}, {340, 84}, "--", 34, kRowText);
    // An empty rect groups the icon and the number, so both offsets below are relative to its
    // centre: the icon spans -115 to -75 and the text begins at 25 - 95 = -70.
    GameObject& score = UiBuild::rect(*root, "Score", {120, 0}, {240, 84});
    UiBuild::currencyIcon(score, "Coin", "Coin", {-95, 0}, 40);
    UiBuild::label(score, "Text", {25, 0}, {190, 84}, "--", 34, kRowText);
    UiBuild::label(*root, "Location", {330, 0}, {200, 84}, "--", 26, kRowText);
    UiBuild::label(*root, "LV", {430, 0}, {100, 84}, "--", 28, kRowText)
        .setBlankAllowed(true);  // a row without a level
    return root;
}

std::unique_ptr<GameObject> buildRanking() {
    auto root = std::make_unique<GameObject>("TafangRanking", GameObject::Kind::Ui);
    root->rectTransform()->stretch();
    root->addComponent<Image>().setColor(kDim);
    TafangRanking& panel = root->addComponent<TafangRanking>();
    GameObject& window = UiBuild::image(*root, "Window", {0, -40}, {1020, 1640}, UiBuild::kPanel, 40).gameObject();

    panel.TitleText = &UiBuild::label(window, "Title", {0, 760}, {600, 80},
                                      GetLanguage::Text(TextKey::leaderboards, "排行榜"), 48, UiBuild::kGold);
    panel.CloseButton = &UiBuild::button(window, "Close", {440, 760}, {100, 100}, "X", 48, Color::hex(0x8A3B3B));
    panel.CloseButton->gameObject().addComponent<EscapeKeyButton>();

    GameObject& tabs = UiBuild::rect(window, "Tabs", {0, 640}, {960, 100});
    panel.WorldButton = &UiBuild::button(tabs, "World", {-320, 0}, {300, 100},
                                         GetLanguage::Text(TextKey::worldBoard, "世界榜"), 36, Color::white());
    panel.ProvinceButton = &UiBuild::button(tabs, "Province", {0, 0}, {300, 100}, "", 36, Color::white());
    // Relies on UiBuild::button naming its caption child "Text"; the result is used without a
    // check, so a rename there must be followed here and for the city tab.
    panel.ProvinceText = panel.ProvinceButton->gameObject().findChild("Text")->getComponent<Text>();
    panel.CityButton = &UiBuild::button(tabs, "City", {320, 0}, {300, 100}, "", 36, Color::white());
    panel.CityText = panel.CityButton->gameObject().findChild("Text")->getComponent<Text>();
    // Shown with their texts once the player's address is known.
    panel.ProvinceButton->gameObject().setActive(false);
    panel.CityButton->gameObject().setActive(false);

    // The viewport spans -610 to 570 in the window, which fits between the tabs, whose lower edge
    // is 590, and the player's own row, whose upper edge is -640.
    GameObject& viewport = UiBuild::rect(window, "Viewport", {0, -20}, {980, 1180});
    GameObject& items = viewport.createChild("Items", GameObject::Kind::Ui);
    RectTransform& content = *items.rectTransform();
    // Anchor and pivot at the top centre pin the list's upper edge to the viewport's, so the
    // height set below extends downwards only.
    content.setAnchors({0.5f, 1});
    content.setPivot({0.5f, 1});
    // A row takes 84 + 10 = 94 units, so the height follows kRows; the sum includes one gap after
    // the last row.
    content.setSizeDelta({kRowSize.x, TafangRanking::kRows * (kRowSize.y + 10)});
    auto& list = items.addComponent<VerticalLayoutGroup>();
    list.setSpacing({0, 10});
    auto& scroll = viewport.addComponent<ScrollRect>();
    scroll.setContent(&content);
    scroll.setHorizontal(false);
    // Rows belong under Items and not under the viewport, since the layout group stacks the
    // children of Items and the scroll moves Items as a whole.
    panel.RankingItemParent = &items.transform();
    Text& empty = UiBuild::label(window, "Empty", {0, 200}, {900, 120},
                                 GetLanguage::Text(TextKey::noOtherPlayers, "还没有其他玩家"), 44, UiBuild::kGold);
    empty.gameObject().setActive(false);
    panel.EmptyText = &empty;

    GameObject& mine = UiBuild::image(window, "Mine", {0, -710}, {980, 140}, UiBuild::kPanelDark, 30).gameObject();
    panel.RankingText = &UiBuild::label(mine, "Rank", {-410, 0}, {120, 140}, "--", 40, UiBuild::kGold);
    panel.NameText = &UiBuild::label(mine, "Name", {-170, 20}, {340, 70}, "", 36);
    panel.LVText = &UiBuild::label(mine, "LV", {-170, -35}, {340, 50}, "", 28);
    panel.LVText->setBlankAllowed(true);  // nothing writes it
    // Filled once the player has a leaderboard row.
    panel.NameText->setBlankAllowed(true);
    UiBuild::currencyIcon(mine, "Coin", "Coin", {80, 0}, 44);
    panel.ScoreText = &UiBuild::label(mine, "Score", {260, 0}, {300, 140}, "", 40, UiBuild::kGold);
    panel.ScoreText->setBlankAllowed(true);
    return root;
}

// A dialog in the upper part of the screen, without a full-screen backdrop: it opens at start over the
// merge screen and leaves the garage and the battle strip below it playable.
std::unique_ptr<GameObject> buildSetName() {
    auto root = std::make_unique<GameObject>("TafangSetName", GameObject::Kind::Ui);
    root->rectTransform()->stretch();
    TafangSetName& panel = root->addComponent<TafangSetName>();
    // On the 1920 high canvas the window covers 310 to 770 above the centre, which is 1270 to 1730
    // from the bottom.
    GameObject& window = UiBuild::image(*root, "Window", {0, 540}, {740, 460}, UiBuild::kPanel, 40).gameObject();
    panel.NameText = &UiBuild::label(window, "Title", {0, 170}, {600, 70},
                                     GetLanguage::Text(TextKey::enterNickname, "请输入昵称"), 42, UiBuild::kGold);

    GameObject& field = UiBuild::image(window, "Input", {0, 60}, {620, 100}, UiBuild::kPanelDark, 24).gameObject();
    Text& typed = UiBuild::label(field, "Text", {0, 0}, {580, 100}, "", 40);
    Text& hint = UiBuild::label(field, "Placeholder", {0, 0}, {580, 100},
                                GetLanguage::Text(TextKey::nicknameHint, "昵称"), 40, Color::hex(0x7A8499));
    InputField& input = field.addComponent<InputField>();
    input.setTextComponent(&typed);
    input.setPlaceholder(&hint);
    // The limit comes from GameScore, so the field and the score service share one maximum name
    // length.
    input.setCharacterLimit(static_cast<int>(GameScore::kMaxNameLength));
    panel.NamenInputField = &input;

    panel.ErrorText = &UiBuild::label(window, "Error", {0, -40}, {680, 60}, "", 32, Color::hex(0xFF7A6E));
    panel.CancelButton = &UiBuild::button(window, "Cancel", {-160, -160}, {260, 100},
                                          GetLanguage::Text(TextKey::cancel, "取消"), 40, Color::hex(0x5A6478));
    panel.OKButton =
        &UiBuild::button(window, "OK", {160, -160}, {260, 100}, GetLanguage::Text(TextKey::ok, "确定"), 40);
    return root;
}

}  // namespace

// Passes the functions themselves, so no tree is built during registration. The keys are the panel
// classes' own constants, which keeps a lookup through the same constant in step with this list.
void RankingTemplates::registerAll(Resources& resources) {
    resources.registerTemplate(std::string(TafangRanking::kItemPath), buildRankingItem);
    resources.registerTemplate(std::string(TafangRanking::kTemplatePath), buildRanking);
    resources.registerTemplate(std::string(TafangSetName::kTemplatePath), buildSetName);
}

}  // namespace gb

/*
 * Assembles six reward and boost panels from shared parts. Each builder calls frame for the dimmed
 * root, the panel component and the titled window, then fetches that window by name, adds the
 * labels and buttons the panel needs and stores pointers to them in the panel's fields. The
 * helpers keep one layout: the plain button at x -190 and the video button at x 190, both at
 * kButtonsY. Later siblings are drawn over earlier ones, so a back is created before its text and
 * a badge after its button.
 */
#include "merge/RewardPanelTemplates.h"

#include <memory>
#include <string>

#include "core/GetLanguage.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/EscapeKeyButton.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "merge/TafangGetCoin.h"
#include "merge/TafangGetContinueCoin.h"
#include "merge/TafangGetDiamond.h"
#include "merge/TafangGetMoreCar.h"
#include "merge/TafangOffline.h"
#include "merge/TafangSpeed.h"
#include "merge/UiBuild.h"

namespace gb {
namespace {

using TextKey = GetLanguage::LanguageTextEnum;

constexpr Vec2 kWindow{860, 900};
constexpr float kButtonsY = -330;

// A panel object filling the screen: a dim layer that takes every touch and a window named "Window".
template <class T>
std::unique_ptr<GameObject> frame(const char* name, const std::string& title, T*& panel) {
    auto root = std::make_unique<GameObject>(name, GameObject::Kind::Ui);
    root->rectTransform()->stretch();
    root->addComponent<Image>().setColor(Color::hex(0x000000, 0.6f));
    // T is deduced from the caller's pointer, which is set here to the new component. The pointer
    // stays valid when the unique_ptr is returned, because moving the unique_ptr does not move the
    // object.
    panel = &root->addComponent<T>();
    GameObject& window = UiBuild::image(*root, "Window", {0, 0}, kWindow, UiBuild::kPanel, 40).gameObject();
    UiBuild::label(window, "Title", {0, 370}, {800, 100}, title, 60, UiBuild::kGold).setBold(true);
    return root;
}

// Depends on frame having made a child called "Window" and dereferences it unchecked. The builders
// call their local w, since a local named window would hide this function in its own initialiser.
GameObject& window(GameObject& root) {
    return *root.findChild("Window");
}

// The video button on the right, with its caption.
Button& videoButton(GameObject& window, const std::string& caption) {
    return UiBuild::button(window, "Video", {190, kButtonsY}, UiBuild::kRewardButton, caption, 40,
                           UiBuild::kVideoButton);
}

// A label whose own object carries the plain button (the panels bind the button through the label).
Text& labelButton(GameObject& window, const char* name, Vec2 centre, const std::string& caption) {
    // The back is created first so that the text is drawn over it, and it gives up raycasts so
    // that a touch reaches the text object, where the Button sits. For the name "Canel" the back
    // is called "CanelBack"; its corner radius is 30% of the button height.
    UiBuild::image(window, std::string(name) + "Back", centre, UiBuild::kRewardButton, UiBuild::kPlainButton,
                   UiBuild::kRewardButton.y * 0.3f)
        .setRaycastTarget(false);
    Text& text = UiBuild::label(window, name, centre, UiBuild::kRewardButton, caption, 40);
    text.setBold(true);
    text.setRaycastTarget(true);
    text.gameObject().addComponent<Button>();
    return text;
}

// The panel's "Canel" button, which the Escape key presses too.
Text& closeButton(GameObject& window, const std::string& caption) {
    Text& text = labelButton(window, "Canel", {-190, kButtonsY}, caption);
    text.gameObject().addComponent<EscapeKeyButton>();
    return text;
}

Text& line(GameObject& window, const char* name, float y, const std::string& content, float size = 48,
           Color color = UiBuild::kLabel) {
    return UiBuild::label(window, name, {0, y}, {800, 90}, content, size, color);
}

struct RewardAmounts {
    Text* plain;
    Text* video;
    Text* factor;
};

// The coins the plain button pays above it, the video's coins above the video button and the video's factor as
// a badge on that button (made after the button, so drawn over it).
RewardAmounts rewardAmounts(GameObject& window, const char* plain, const char* video, const char* factor) {
    RewardAmounts amounts{};
    amounts.plain = &UiBuild::label(window, plain, {-190, -130}, {340, 90}, "0", 56, UiBuild::kGold);
    UiBuild::currencyBefore(*amounts.plain, "Coin", 64);
    amounts.video = &UiBuild::label(window, video, {190, -130}, {340, 90}, "0", 56, UiBuild::kGold);
    UiBuild::currencyBefore(*amounts.video, "Coin", 64);
    // With kButtonsY at -330 the badge centre is (320, -260), which is 130 to the right of the
    // video button's centre and 70 above it.
    const Vec2 badge{320, kButtonsY + 70};
    UiBuild::image(window, std::string(factor) + "Back", badge, {120, 60}, UiBuild::kAccent, 30)
        .setRaycastTarget(false);
    amounts.factor = &UiBuild::label(window, factor, badge, {120, 60}, "", 34);
    amounts.factor->setBold(true);
    return amounts;
}

// A picture of the reward in the window's upper half.
void rewardArt(GameObject& window, const char* atlas, const char* sprite) {
    Image& art = UiBuild::image(window, "Art", {0, 180}, {200, 200}, Color::white());
    // The sprite is looked up through the current engine while the panel is being built, so the
    // builder needs a running Engine at that moment; registration does not.
    art.setSprite(Engine::current().resources().sprite(atlas, sprite));
    art.setPreserveAspect(true);
    art.setRaycastTarget(false);
}

std::unique_ptr<GameObject> buildOffline() {
    TafangOffline* panel = nullptr;
    auto root = frame("TafangOffline", GetLanguage::Text(TextKey::offlineTitle, "离线收益"), panel);
    GameObject& w = window(*root);
    rewardArt(w, "Atals/Money", "Coin");
    line(w, "TimeCaption", 40, GetLanguage::Text(TextKey::offlineCaption, "离线时间"), 36);
    panel->OfflineTimeText = &line(w, "OfflineTime", -10, "", 40);
    // Has to come before rewardAmounts, which puts the factor badge on this button; in the other
    // order the button would be drawn over the badge.
    panel->DoubleClamButton = &videoButton(w, GetLanguage::Text(TextKey::watchToClaim, "看视频领取"));
    const RewardAmounts amounts = rewardAmounts(w, "OfflineReward", "MovieReward", "Double");
    panel->OfflineRewardText = amounts.plain;
    panel->MovieRewardText = amounts.video;
    panel->DoubleText = amounts.factor;
    // Made with labelButton and not closeButton, so Escape does not press it: the caption offers a
    // claim, not a cancel.
    panel->ClamText = &labelButton(w, "Clam", {-190, kButtonsY}, GetLanguage::Text(TextKey::claim, "领取"));
    return root;
}

std::unique_ptr<GameObject> buildSpeed() {
    TafangSpeed* panel = nullptr;
    auto root = frame("TafangSpeed", GetLanguage::Text(TextKey::speedUp, "加速"), panel);
    GameObject& w = window(*root);
    // The factor 2 and the 100 seconds are part of the fallback text and not read from a constant,
    // so a change to the boost has to be repeated here.
    line(w, "Info", 150, GetLanguage::Text(TextKey::speedInfo, "游戏速度 x2, 持续100秒"), 48);
    panel->clamButton = &videoButton(w, GetLanguage::Text(TextKey::watchToSpeed, "看视频加速"));
    panel->clamDiamondButton = &UiBuild::button(w, "Diamond", {0, -150}, {400, 130}, "", 44, UiBuild::kButton);
    // The caption starts empty and is reached through the button's child "Text", which gives the
    // panel a direct pointer for writing the price.
    panel->NeedDiamondText = panel->clamDiamondButton->gameObject().findChild("Text")->getComponent<Text>();
    UiBuild::currencyBefore(*panel->NeedDiamondText, "Diamond", 60);
    panel->canelText = &closeButton(w, GetLanguage::Text(TextKey::cancel, "取消"));
    return root;
}

std::unique_ptr<GameObject> buildGetCoin() {
    TafangGetCoin* panel = nullptr;
    auto root = frame("TafangGetCoin", GetLanguage::Text(TextKey::coinGiftTitle, "金币礼包"), panel);
    GameObject& w = window(*root);
    rewardArt(w, "Atals/TafangGift", "BOX01");
    panel->clamButton = &videoButton(w, GetLanguage::Text(TextKey::watchToClaim, "看视频领取"));
    const RewardAmounts amounts = rewardAmounts(w, "Coin", "MovieCoin", "Beishu");
    panel->CoinText = amounts.plain;
    panel->MovieCoinText = amounts.video;
    panel->beishuText = amounts.factor;
    // Bound as canelText yet captioned as a claim, and without the Escape key that closeButton
    // would add.
    panel->canelText = &labelButton(w, "Canel", {-190, kButtonsY}, GetLanguage::Text(TextKey::claim, "领取"));
    return root;
}

std::unique_ptr<GameObject> buildGetContinueCoin() {
    TafangGetContinueCoin* panel = nullptr;
    auto root = frame("TafangGetContinueCoin", GetLanguage::Text(TextKey::coinBoostTitle, "金币加成"), panel);
    GameObject& w = window(*root);
    line(w, "Info", 100, GetLanguage::Text(TextKey::coinBoostInfo, "击杀金币 x5, 持续200秒"), 48);
    panel->clamButton = &videoButton(w, GetLanguage::Text(TextKey::watchToClaim, "看视频领取"));
    panel->canelText = &closeButton(w, GetLanguage::Text(TextKey::closeButton, "关闭"));
    return root;
}

// Fields such as CoinText hold diamond labels in this panel. The amount is a fixed text, so plain
// lines replace rewardAmounts. The 10 stands in two places, "X10" and the diamondReward fallback,
// which have to agree.
std::unique_ptr<GameObject> buildGetDiamond() {
    TafangGetDiamond* panel = nullptr;
    auto root = frame("TafangGetDiamond", GetLanguage::Text(TextKey::diamondGiftTitle, "钻石礼包"), panel);
    GameObject& w = window(*root);
    panel->CoinText = &line(w, "Coin", 150, "X10", 72, Color::hex(0x7FD6FF));
    UiBuild::currencyBefore(*panel->CoinText, "Diamond", 80);
    panel->beishuText =
        &line(w, "Beishu", 30, GetLanguage::Text(TextKey::watchForFree, "看视频免费领取"), 44, UiBuild::kAccent);
    panel->MovieCoinText = &line(w, "MovieCoin", -90, GetLanguage::Text(TextKey::diamondReward, "钻石 X10"), 48);
    panel->clamButton = &videoButton(w, GetLanguage::Text(TextKey::watchToClaim, "看视频领取"));
    panel->canelText = &closeButton(w, GetLanguage::Text(TextKey::closeButton, "关闭"));
    return root;
}

std::unique_ptr<GameObject> buildGetMoreCar() {
    TafangGetMoreCar* panel = nullptr;
    auto root = frame("TafangGetMoreCar", GetLanguage::Text(TextKey::carGiftTitle, "战车礼包"), panel);
    GameObject& w = window(*root);
    panel->InfoText = &line(w, "Info", 100, "", 52);
    panel->clamButton = &videoButton(w, GetLanguage::Text(TextKey::watchToClaim, "看视频领取"));
    panel->canelText = &closeButton(w, GetLanguage::Text(TextKey::closeButton, "关闭"));
    return root;
}

}  // namespace

// The builders are stored uncalled, each under the path constant of its own panel class. A further
// panel needs a builder above and one line here.
void RewardPanelTemplates::registerAll(Resources& resources) {
    resources.registerTemplate(std::string(TafangOffline::kTemplatePath), buildOffline);
    resources.registerTemplate(std::string(TafangSpeed::kTemplatePath), buildSpeed);
    resources.registerTemplate(std::string(TafangGetCoin::kTemplatePath), buildGetCoin);
    resources.registerTemplate(std::string(TafangGetContinueCoin::kTemplatePath), buildGetContinueCoin);
    resources.registerTemplate(std::string(TafangGetDiamond::kTemplatePath), buildGetDiamond);
    resources.registerTemplate(std::string(TafangGetMoreCar::kTemplatePath), buildGetMoreCar);
}

}  // namespace gb

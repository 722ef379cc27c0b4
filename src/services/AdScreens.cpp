/*
 * Builds two ad screens in code: a full-screen overlay with a countdown and a close button, and a
 * banner bar with a title, a line of text and a tag. Each hangs from a canvas root with a sorting
 * order, and both use label for their text. buildOverlay only assembles the screen: the countdown
 * label stays empty until play is called on the returned AdOverlay.
 */
#include "services/AdScreens.h"

#include "core/GetLanguage.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "services/AdOverlay.h"

namespace gb {
namespace {

constexpr Color kBackdrop = Color::hex(0x101018, 0.92f);
constexpr Color kCloseColor = Color::hex(0x606070);
constexpr float kScreenBannerHeight = 150;
constexpr Color kAdGold = Color::hex(0xFFD24A);
constexpr Color kInk = Color::hex(0x1A1D26);

using TextKey = GetLanguage::LanguageTextEnum;

GameObject& canvasRoot(Scene& scene, const char* name, int order) {
    GameObject& root = scene.createObject(name, GameObject::Kind::Ui);
    root.addComponent<Canvas>().setSortingOrder(order);
    return root;
}

Text& label(GameObject& parent, std::string name, std::string text, Vec2 centre, float fontSize) {
    GameObject& object = parent.createChild(std::move(name), GameObject::Kind::Ui);
    object.rectTransform()->setAnchoredPosition(centre);
    // The box is 800 wide and twice the font size high; the banner's texts replace it with smaller
    // ones.
    object.rectTransform()->setSizeDelta({800, fontSize * 2});
    Text& t = object.addComponent<Text>();
    t.setText(std::move(text));
    t.setFontSize(fontSize);
    // Text takes no taps, so the "X" over the close button does not block the button beneath it.
    t.setRaycastTarget(false);
    return t;
}

}  // namespace

AdOverlay& AdScreens::buildOverlay(Scene& scene, const std::string& title) {
    GameObject& root = canvasRoot(scene, kOverlayName, kOverlayOrder);
    // Placed on the root because AdOverlay destroys its own object when it finishes, which takes
    // the whole screen with it.
    AdOverlay& overlay = root.addComponent<AdOverlay>();

    GameObject& backdrop = root.createChild("Backdrop", GameObject::Kind::Ui);
    backdrop.rectTransform()->stretch();
    backdrop.addComponent<Image>().setColor(kBackdrop);

    label(root, "Title", title, {0, 300}, 96).setBold(true);
    overlay.setCountdownText(&label(root, "Countdown", "", {0, 0}, 160));

    GameObject& close = root.createChild("Close", GameObject::Kind::Ui);
    close.rectTransform()->setAnchors({1, 1});
    // Measured from the {1, 1} corner, so the negative offsets move the button inwards.
    close.rectTransform()->setAnchoredPosition({-120, -160});
    close.rectTransform()->setSizeDelta({140, 140});
    close.addComponent<Image>().setColor(kCloseColor);
    close.addComponent<Button>().onClick().addListener(overlay, [&overlay] { overlay.Close(); });
    label(close, "Label", "X", {0, 0}, 72);
    return overlay;
}

GameObject& AdScreens::buildBanner(Scene& scene) {
    GameObject& root = canvasRoot(scene, kBannerName, kBannerOrder);
    GameObject& bar = root.createChild("Bar", GameObject::Kind::Ui);
    // The anchors span the parent's width, so the size delta of 0 below adds nothing to it and
    // only the height is fixed.
    bar.rectTransform()->setAnchors({0, 0}, {1, 0});
    bar.rectTransform()->setPivot({0.5f, 0});
    bar.rectTransform()->setSizeDelta({0, kScreenBannerHeight});
    bar.addComponent<Image>().setSprite(Engine::current().resources().sprite(kHouseAdAtlas, "Banner"));

    Text& title = label(bar, "Title", GetLanguage::Text(TextKey::houseAdTitle, "合成战车，守住防线！"), {60, 28}, 44);
    title.setBold(true);
    title.setColor(kAdGold);
    title.rectTransform()->setSizeDelta({680, 64});
    // The title, centred at 28 and 64 high, reaches down to -4; this line, at -34 and 50 high,
    // reaches up to -9, so the two do not overlap.
    Text& line = label(bar, "Line", GetLanguage::Text(TextKey::houseAdLine, "免费游玩 · 齿轮大乱斗"), {60, -34}, 32);
    line.rectTransform()->setSizeDelta({680, 50});

    GameObject& tag = bar.createChild("Tag", GameObject::Kind::Ui);
    tag.rectTransform()->setAnchoredPosition({-488, 46});
    tag.rectTransform()->setSizeDelta({84, 40});
    Image& tagBack = tag.addComponent<Image>();
    tagBack.setColor(kAdGold);
    tagBack.setCornerRadius(12);
    Text& mark = label(tag, "Label", GetLanguage::Text(TextKey::adTitle, "广告"), {0, 0}, 24);
    mark.setBold(true);
    mark.setColor(kInk);
    mark.rectTransform()->setSizeDelta({84, 40});
    return root;
}

}  // namespace gb

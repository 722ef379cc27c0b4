#include "services/AdScreens.h"

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "services/AdOverlay.h"

namespace gb {
namespace {

constexpr Color kBackdrop = Color::hex(0x101018, 0.92f);
constexpr Color kBannerColor = Color::hex(0x303040);
constexpr Color kCloseColor = Color::hex(0x606070);
constexpr float kBannerHeight = 150;

GameObject& canvasRoot(Scene& scene, const char* name, int order) {
    GameObject& root = scene.createObject(name, GameObject::Kind::Ui);
    root.addComponent<Canvas>().setSortingOrder(order);
    return root;
}

Text& label(GameObject& parent, std::string name, std::string text, Vec2 centre, float fontSize) {
    GameObject& object = parent.createChild(std::move(name), GameObject::Kind::Ui);
    object.rectTransform()->setAnchoredPosition(centre);
    object.rectTransform()->setSizeDelta({800, fontSize * 2});
    Text& t = object.addComponent<Text>();
    t.setText(std::move(text));
    t.setFontSize(fontSize);
    t.setRaycastTarget(false);
    return t;
}

}  // namespace

AdOverlay& AdScreens::buildOverlay(Scene& scene, const std::string& title) {
    GameObject& root = canvasRoot(scene, kOverlayName, kOverlayOrder);
    AdOverlay& overlay = root.addComponent<AdOverlay>();

    GameObject& backdrop = root.createChild("Backdrop", GameObject::Kind::Ui);
    backdrop.rectTransform()->stretch();
    backdrop.addComponent<Image>().setColor(kBackdrop);

    label(root, "Title", title, {0, 300}, 96).setBold(true);
    overlay.setCountdownText(&label(root, "Countdown", "", {0, 0}, 160));

    GameObject& close = root.createChild("Close", GameObject::Kind::Ui);
    close.rectTransform()->setAnchors({1, 1});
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
    bar.rectTransform()->setAnchors({0, 0}, {1, 0});
    bar.rectTransform()->setPivot({0.5f, 0});
    bar.rectTransform()->setSizeDelta({0, kBannerHeight});
    bar.addComponent<Image>().setColor(kBannerColor);
    label(bar, "Label", "Ad", {0, 0}, 48);
    return root;
}

}  // namespace gb

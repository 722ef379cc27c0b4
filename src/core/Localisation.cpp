/*
 * Builds the language chooser window in code and registers the builder under the chooser's
 * template path. The builder creates the root with its LanguageInit component first, because the
 * button listeners need it, then adds the artwork, the captions and one button per language. Small
 * helpers do the repeated work: one creates a positioned child, and the others put a caption or a
 * whole button on such a child. Clicks go straight to the LanguageInit component on the root.
 */
#include "core/Localisation.h"

#include <memory>
#include <string>

#include "core/LanguageInit.h"
#include "engine/Button.h"
#include "engine/Color.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Text.h"

namespace gb {
namespace {

constexpr const char* kAtlas = "Atals/LanguageChooser";
constexpr Vec2 kButtonSize = {560, 150};
// Each button sits one gap below the one before: -80, then -270, then -460. At 150 high, they
// leave 40 between neighbouring plates.
constexpr float kFirstButtonY = -80;
constexpr float kButtonGap = 190;
constexpr Color kGold = Color::hex(0xFFD24A);

const Sprite* art(const char* name) {
    return Engine::current().resources().sprite(kAtlas, name);
}

GameObject& place(GameObject& parent, const char* name, Vec2 centre, Vec2 size) {
    GameObject& object = parent.createChild(name, GameObject::Kind::Ui);
    object.rectTransform()->setAnchoredPosition(centre);
    object.rectTransform()->setSizeDelta(size);
    return object;
}

Text& caption(GameObject& object, const std::string& content, float fontSize, Color color = Color::white()) {
    Text& text = object.addComponent<Text>();
    text.setText(content);
    text.setFontSize(fontSize);
    text.setColor(color);
    text.setBold(true);
    // A label lies over its button's plate, so it must let touches through or it would take the
    // press meant for the button.
    text.setRaycastTarget(false);
    return text;
}

// A button named `name` on the frame, drawn with the art "Button" + name, its label in the language's own
// script beside the plate's gear.
Button& addButton(GameObject& frame, const char* name, const char* label, float y) {
    GameObject& object = place(frame, name, {0, y}, kButtonSize);
    Image& plate = object.addComponent<Image>();
    plate.setSprite(art((std::string("Button") + name).c_str()));
    // The label box is 400 wide (560 - 160) and shifted 40 to the right. It leaves 120 free on the
    // left of the plate for the gear and 40 on the right.
    GameObject& text = place(object, "Text", {40, 4}, {kButtonSize.x - 160, kButtonSize.y});
    caption(text, label, 60);
    return object.addComponent<Button>();
}

// The game's backdrop that takes every touch, its emblem and name, a prompt in the three languages and the
// frame with one button per language.
std::unique_ptr<GameObject> buildLanguageInit() {
    auto window = std::make_unique<GameObject>("LanguageInit", GameObject::Kind::Ui);
    window->rectTransform()->stretch();
    window->addComponent<Image>().setSprite(art("Backdrop"));
    LanguageInit& chooser = window->addComponent<LanguageInit>();

    place(*window, "Logo", {0, 600}, {300, 300}).addComponent<Image>().setSprite(art("Logo"));
    caption(place(*window, "Title", {0, 370}, {1000, 150}), "齿轮大乱斗", 120, kGold);
    caption(place(*window, "Subtitle", {0, 260}, {1000, 80}), "Gearbrawl", 64);
    caption(place(*window, "Prompt", {0, 110}, {1000, 70}), "选择语言 · Language · 언어", 40, kGold);

    GameObject& frame = window->createChild("Frame", GameObject::Kind::Ui);
    frame.rectTransform()->stretch();
    // The listeners capture the chooser by reference. That stays valid after the return, since
    // handing over the unique_ptr does not move the window, and the chooser belongs to the same
    // window as the buttons.
    addButton(frame, "Chinese", "中文", kFirstButtonY).onClick().addListener(chooser, [&chooser] {
        chooser.ClickChinese();
    });
    addButton(frame, "English", "English", kFirstButtonY - kButtonGap).onClick().addListener(chooser, [&chooser] {
        chooser.ClickEnglish();
    });
    addButton(frame, "Korean", "한국어", kFirstButtonY - 2 * kButtonGap).onClick().addListener(chooser, [&chooser] {
        chooser.ClickKorean();
    });
    return window;
}

}  // namespace

void Localisation::registerContent(Resources& resources) {
    // Passes the function itself rather than a finished window, so the template is a recipe for
    // building one.
    resources.registerTemplate(std::string(LanguageInit::kTemplatePath), buildLanguageInit);
}

}  // namespace gb

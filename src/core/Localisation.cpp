#include "core/Localisation.h"

#include <memory>
#include <string>

#include "core/LanguageInit.h"
#include "engine/Button.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Text.h"

namespace gb {
namespace {

constexpr Vec2 kFrameSize = {760, 760};
constexpr Vec2 kButtonSize = {520, 150};
constexpr float kButtonGap = 200;

// A button named `name` on the frame, its label in the language's own script.
Button& addButton(GameObject& frame, const char* name, const char* label, float y) {
    GameObject& object = frame.createChild(name);
    object.rectTransform()->setAnchoredPosition({0, y});
    object.rectTransform()->setSizeDelta(kButtonSize);
    object.addComponent<Image>().setColor(Color::hex(0x2f7de1));
    GameObject& text = object.createChild("Text");
    text.rectTransform()->stretch();
    Text& caption = text.addComponent<Text>();
    caption.setText(label);
    caption.setFontSize(56);
    caption.setColor(Color::white());
    caption.setRaycastTarget(false);
    return object.addComponent<Button>();
}

// A dimmed cover that takes every touch, and a frame with one button per language.
std::unique_ptr<GameObject> buildLanguageInit() {
    auto window = std::make_unique<GameObject>("LanguageInit", GameObject::Kind::Ui);
    window->rectTransform()->stretch();
    window->addComponent<Image>().setColor(Color::black().withAlpha(0.6f));
    LanguageInit& chooser = window->addComponent<LanguageInit>();

    GameObject& frame = window->createChild("Frame");
    frame.rectTransform()->setSizeDelta(kFrameSize);
    frame.addComponent<Image>().setColor(Color::hex(0x1c2433));

    addButton(frame, "Chinese", "中文", kButtonGap).onClick().addListener(chooser, [&chooser] {
        chooser.ClickChinese();
    });
    addButton(frame, "English", "English", 0).onClick().addListener(chooser, [&chooser] { chooser.ClickEnglish(); });
    addButton(frame, "Korean", "한국어", -kButtonGap).onClick().addListener(chooser, [&chooser] {
        chooser.ClickKorean();
    });
    return window;
}

}  // namespace

void Localisation::registerContent(Resources& resources) {
    resources.registerTemplate(std::string(LanguageInit::kTemplatePath), buildLanguageInit);
}

}  // namespace gb

/*
 * Builds menu and window widgets in code. The creating helpers add a UI child to a parent, lay it
 * out and return it for further changes, while fitToWidth adjusts an existing label. Boxes are the
 * base for icons, buttons and panels, and window combines them into a dimmed root with panel,
 * title and close button.
 */
#include "road/RoadUi.h"

#include "core/GetLanguage.h"
#include "engine/Engine.h"
#include "engine/EscapeKeyButton.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "road/WindowCloser.h"

namespace gb {

using TextKey = GetLanguage::LanguageTextEnum;

GameObject& RoadUi::box(GameObject& parent, std::string name, Vec2 position, Vec2 size, Color color,
                        float cornerRadius) {
    return anchoredBox(parent, std::move(name), {0.5f, 0.5f}, position, size, color, cornerRadius);
}

Image& RoadUi::moneyIcon(GameObject& parent, std::string name, const char* art, Vec2 position, float size) {
    Image& icon = *box(parent, std::move(name), position, {size, size}, Color::white()).getComponent<Image>();
    icon.setSprite(Engine::current().resources().sprite("Atals/Money", art));
    icon.setPreserveAspect(true);
    // Keeps the icon from catching presses meant for the control beneath it.
    icon.setRaycastTarget(false);
    return icon;
}

// The position counts from the anchor, so with the {0.5, 0.5} that box passes it is an offset from
// the parent's centre.
GameObject& RoadUi::anchoredBox(GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                                Color color, float cornerRadius) {
    GameObject& object = parent.createChild(std::move(name), GameObject::Kind::Ui);
    RectTransform& rect = *object.rectTransform();
    rect.setAnchors(anchor);
    rect.setAnchoredPosition(position);
    rect.setSizeDelta(size);
    Image& image = object.addComponent<Image>();
    image.setColor(color);
    image.setCornerRadius(cornerRadius);
    return object;
}

Text& RoadUi::label(GameObject& parent, std::string name, const std::string& text, Vec2 position, Vec2 size,
                    float fontSize, Color color, bool bold) {
    GameObject& object = parent.createChild(std::move(name), GameObject::Kind::Ui);
    object.rectTransform()->setAnchoredPosition(position);
    object.rectTransform()->setSizeDelta(size);
    Text& label = object.addComponent<Text>();
    label.setText(text);
    label.setFontSize(fontSize);
    label.setColor(color);
    label.setBold(bold);
    label.setRaycastTarget(false);
    return label;
}

// Starts again from the given size, so repeated calls do not keep shrinking the text. A 400 wide
// label has 376 usable; text that wants 470 at size 40 gets 40 * 376 / 470 = 32. Set the text
// first, as the measurement depends on it.
void RoadUi::fitToWidth(Text& label, float fontSize) {
    // A margin for the front end's glyph widths, which the estimate does not know.
    constexpr float kUsable = 0.94f;
    label.setFontSize(fontSize);
    const float width = label.gameObject().rectTransform()->sizeDelta().x * kUsable;
    const float wanted = label.preferredWidth();
    if (wanted > width && wanted > 0) label.setFontSize(fontSize * width / wanted);
}

Button& RoadUi::button(GameObject& parent, std::string name, const std::string& caption, Vec2 position, Vec2 size,
                       Color color, float fontSize) {
    // A radius of half the height makes the ends fully round.
    GameObject& object = box(parent, std::move(name), position, size, color, size.y / 2);
    object.getComponent<Image>()->setFrameStyle(FrameStyle::Button);
    label(object, "Text", caption, {0, 0}, size, fontSize, kInk, true);
    return object.addComponent<Button>();
}

// The root must be a UI object, because its RectTransform is used unchecked. The returned panel is
// where the caller adds content.
GameObject& RoadUi::window(GameObject& root, const std::string& title) {
    root.rectTransform()->stretch();
    root.addComponent<Image>().setColor(Color::hex(0x000000, 0.55f));
    GameObject& panel = box(root, "Panel", {0, 0}, {900, 1100}, kWindowPanel, 48);
    // Title and close button keep to the panel's top and bottom edges when a window resizes its panel.
    label(panel, "Title", title, {0, -110}, {820, 120}, 64, kAccent, true).rectTransform()->setAnchors({0.5f, 1});
    Button& close = button(panel, "Close", GetLanguage::Text(TextKey::closeButton, "关闭"), {0, 110}, {420, 120}, kDim);
    close.rectTransform()->setAnchors({0.5f, 0});
    close.gameObject().addComponent<EscapeKeyButton>();
    root.addComponent<WindowCloser>();
    return panel;
}

}  // namespace gb

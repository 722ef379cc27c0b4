/*
 * Builds interface objects in layers. rect creates and places a bare object, image and label add a
 * component to it, and currencyIcon and button build on image. Each call sets everything up at
 * once and returns a reference to the new object or component, so callers can chain further
 * settings. The parent owns the created child; nothing is kept here between calls.
 */
#include "merge/UiBuild.h"

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "merge/CurrencyAmount.h"

namespace gb {

GameObject& UiBuild::rect(GameObject& parent, std::string name, Vec2 centre, Vec2 size) {
    // The transform is dereferenced unchecked below, which relies on the Ui kind.
    GameObject& object = parent.createChild(std::move(name), GameObject::Kind::Ui);
    object.rectTransform()->setAnchoredPosition(centre);
    object.rectTransform()->setSizeDelta(size);
    return object;
}

GameObject& UiBuild::stretched(GameObject& parent, std::string name) {
    GameObject& object = parent.createChild(std::move(name), GameObject::Kind::Ui);
    object.rectTransform()->stretch();
    return object;
}

Image& UiBuild::image(GameObject& parent, std::string name, Vec2 centre, Vec2 size, Color color, float radius) {
    Image& image = rect(parent, std::move(name), centre, size).addComponent<Image>();
    image.setColor(color);
    image.setCornerRadius(radius);
    return image;
}

Text& UiBuild::label(GameObject& parent, std::string name, Vec2 centre, Vec2 size, const std::string& content,
                     float fontSize, Color color) {
    Text& text = rect(parent, std::move(name), centre, size).addComponent<Text>();
    text.setText(content);
    text.setFontSize(fontSize);
    text.setColor(color);
    // Captions let touches through, so a label lying over a button doesn't swallow its taps.
    text.setRaycastTarget(false);
    return text;
}

Image& UiBuild::currencyIcon(GameObject& parent, std::string name, const char* currency, Vec2 centre, float size) {
    Image& icon = image(parent, std::move(name), centre, {size, size}, Color::white());
    icon.setSprite(Engine::current().resources().sprite(kMoneyAtlas, currency));
    icon.setPreserveAspect(true);
    icon.setRaycastTarget(false);
    return icon;
}

Image& UiBuild::currencyBefore(Text& amount, const char* currency, float size) {
    // The label must already have a parent: the icon becomes its sibling, and the pointer isn't
    // checked.
    GameObject& parent = *amount.gameObject().parent();
    Image& icon = currencyIcon(parent, amount.gameObject().name() + "Icon", currency, {0, 0}, size);
    // The {0, 0} above is only a starting position; CurrencyAmount receives both widgets to keep
    // them together.
    amount.gameObject().addComponent<CurrencyAmount>().setWidgets(&amount, icon.rectTransform());
    return icon;
}

Button& UiBuild::button(GameObject& parent, std::string name, Vec2 centre, Vec2 size, const std::string& caption,
                        float fontSize, Color color) {
    // The corner radius follows the height: a button 130 high gets 39.
    Image& face = image(parent, std::move(name), centre, size, color, size.y * 0.3f);
    face.setFrameStyle(FrameStyle::Button);
    GameObject& object = face.gameObject();
    label(object, "Text", {0, 0}, size, caption, fontSize).setBold(true);
    return object.addComponent<Button>();
}

}  // namespace gb

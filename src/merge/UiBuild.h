#pragma once

#include <string>

#include "engine/Color.h"
#include "engine/Vec2.h"

namespace gb {

class Button;
class GameObject;
class Image;
class Text;

// Small helpers for the scene and template builders: interface objects placed by centre and size within their
// parent's rectangle (origin at its centre, y up), images, labels and rounded buttons.
class UiBuild {
public:
    static constexpr Color kPanel = Color::hex(0x263042);
    static constexpr Color kPanelDark = Color::hex(0x161C28);
    static constexpr Color kButton = Color::hex(0x3C6FD8);
    static constexpr Color kAccent = Color::hex(0xF0A431);
    static constexpr Color kLabel = Color::hex(0xF4F6FA);
    static constexpr Color kGold = Color::hex(0xFFD24A);
    static constexpr const char* kMoneyAtlas = "Atals/Money";
    // The buttons of a reward window: their size, and the faces of the one that plays a video and the plain one.
    static constexpr Vec2 kRewardButton{340, 130};
    static constexpr Color kVideoButton = Color::hex(0x2FA37A);
    static constexpr Color kPlainButton = Color::hex(0x5A6478);

    static GameObject& rect(GameObject& parent, std::string name, Vec2 centre, Vec2 size);
    static GameObject& stretched(GameObject& parent, std::string name);
    static Image& image(GameObject& parent, std::string name, Vec2 centre, Vec2 size, Color color, float radius = 0);
    static Text& label(GameObject& parent, std::string name, Vec2 centre, Vec2 size, const std::string& content,
                       float fontSize, Color color = kLabel);
    // The art of a currency ("Coin", "Diamond" or "Life" of "Atals/Money"), a picture that takes no touch.
    static Image& currencyIcon(GameObject& parent, std::string name, const char* currency, Vec2 centre, float size);
    // A currency icon "<label's name>Icon" kept just before `amount` (see CurrencyAmount).
    static Image& currencyBefore(Text& amount, const char* currency, float size);
    // A rounded image with a button and a centred label named "Text".
    static Button& button(GameObject& parent, std::string name, Vec2 centre, Vec2 size, const std::string& caption,
                          float fontSize, Color color = kButton);
};

}  // namespace gb

#pragma once

#include <string>

#include "engine/Button.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Vec2.h"

namespace gb {

// Building blocks of the road mode's menu and windows: rectangles, labels and buttons placed by their centre
// relative to the parent's centre (or to an anchor), in canvas units.
class RoadUi {
public:
    static constexpr Color kInk = Color::hex(0xF4F1E8);
    static constexpr Color kPanel = Color::hex(0x1F2A3A, 0.96f);
    // Opaque, so the big captions of the screen beneath do not show through a window.
    static constexpr Color kWindowPanel = Color::hex(0x1F2A3A);
    static constexpr Color kAccent = Color::hex(0xFFB627);
    static constexpr Color kGo = Color::hex(0x2DBE60);
    static constexpr Color kDim = Color::hex(0x4A5568);

    // A child rectangle with a solid (rounded) image.
    static GameObject& box(GameObject& parent, std::string name, Vec2 position, Vec2 size, Color color,
                           float cornerRadius = 0);
    // The coin, diamond or life art ("Coin", "Diamond", "Life" of "Atals/Money"), not catching the pointer.
    static Image& moneyIcon(GameObject& parent, std::string name, const char* art, Vec2 position, float size);
    // The same anchored at a point of the parent (0..1 on both axes).
    static GameObject& anchoredBox(GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                                   Color color, float cornerRadius = 0);
    // A label that does not catch the pointer.
    static Text& label(GameObject& parent, std::string name, const std::string& text, Vec2 position, Vec2 size,
                       float fontSize, Color color = kInk, bool bold = false);
    // Sets the label's font size to `fontSize`, or smaller when its text would not fit its width at that size.
    static void fitToWidth(Text& label, float fontSize);
    // A rounded button with a centred caption in its child "Text".
    static Button& button(GameObject& parent, std::string name, const std::string& caption, Vec2 position, Vec2 size,
                          Color color, float fontSize = 44);
    // A full-screen window: a dimmed backdrop that catches the pointer, a panel with the title, and a close
    // button "Panel/Close" that slides the window out (WindowCloser). Returns the panel.
    static GameObject& window(GameObject& root, const std::string& title);
};

}  // namespace gb

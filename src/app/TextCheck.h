#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/TextProblem.h"
#include "engine/Rect.h"

namespace gb {

class Engine;
class GameObject;
class Screenshot;
class Text;
struct DrawCommand;

// Checks the labels of a picture just rendered: every shown Text's glyphs, as the front end lays them out with
// the real font (its wrapping at the rectangle's width when wrap is on, one line per newline when off), stay
// inside its rectangle; every character has a glyph in the font; and no shown Text is blank or holds a
// placeholder. A Text is shown when it is active
// and enabled, not transparent and at least partly inside the picture and its clip. A label whose blank state is
// one of its states (Text::blankAllowed) may be blank.
class TextCheck {
public:
    // Glyphs may stick out this many picture pixels (anti-aliasing, rounding of the font size).
    static constexpr float kTolerancePixels = 1.5f;
    // Below this alpha a label counts as hidden.
    static constexpr float kHiddenAlpha = 0.02f;

    explicit TextCheck(Screenshot& shot) : mShot(shot) {}

    // The problems of the engine's labels in the screenshot's last picture, in hierarchy order.
    std::vector<TextProblem> run(Engine& engine);

private:
    void visit(const GameObject& object, const std::string& path, std::vector<TextProblem>& out);
    void check(const Text& text, const std::string& path, std::vector<TextProblem>& out);
    // The part of the command's rectangle the picture shows, in picture pixels; nullopt when none.
    std::optional<Rect> shownArea(const DrawCommand& command) const;
    std::optional<TextProblem> overflow(const DrawCommand& command);

    Screenshot& mShot;
};

}  // namespace gb

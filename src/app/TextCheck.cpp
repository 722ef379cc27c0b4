/*
 * Walks each scene root's objects depth first and has every active, enabled Text draw itself into
 * a one-label draw list, so the checks judge the command a label really emits. That command is
 * tested for being visible, then for blankness, placeholders, missing glyphs and overflow, and the
 * findings go into one vector that run returns. Size, view and painter come from the Screenshot,
 * which must therefore have rendered the picture being checked.
 */
#include "app/TextCheck.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "app/Screenshot.h"
#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"

namespace gb {
namespace {

// The box around a rectangle mapped by t.
Rect mapped(const Affine2& t, const Rect& r) {
    // All four corners are needed because a rotation can carry min and max away from the extremes:
    // a unit square turned 45 degrees maps both of them to x = 0, while the other two corners land
    // at about -0.7 and 0.7.
    const std::array<Vec2, 4> corners{t.apply(r.min()), t.apply({r.x + r.width, r.y}), t.apply(r.max()),
                                      t.apply({r.x, r.y + r.height})};
    Vec2 lo = corners[0], hi = corners[0];
    for (Vec2 p : corners)
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)}, hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    return Rect::fromMinMax(lo, hi);
}

std::optional<Rect> intersection(const Rect& a, const Rect& b) {
    const Vec2 lo{std::max(a.x, b.x), std::max(a.y, b.y)};
    const Vec2 hi{std::min(a.max().x, b.max().x), std::min(a.max().y, b.max().y)};
    // Disjoint rectangles give a negative size and end here too. An overlap thinner than one unit
    // also counts as none: x spans 0 to 10 and 9.5 to 20 share only 0.5.
    if (hi.x - lo.x < 1 || hi.y - lo.y < 1) return std::nullopt;
    return Rect::fromMinMax(lo, hi);
}

bool isBlank(const std::string& text) {
    // True for an empty string as well, since all_of holds when there is nothing to test.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

// "???" or a format slot left unfilled ("{0}", "{12}").
bool hasPlaceholder(const std::string& text) {
    if (text.find("???") != std::string::npos) return true;
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        size_t end = open + 1;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
        // Needs at least one digit and then the brace: "{12}" stops at index 3 on '}' and matches,
        // while "{}" and "{a}" stop right after the opening brace and do not.
        if (end > open + 1 && end < text.size() && text[end] == '}') return true;
    }
    return false;
}

std::string sizeText(Vec2 size) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.0f x %.0f", size.x, size.y);
    return buffer;
}

}  // namespace

std::vector<TextProblem> TextCheck::run(Engine& engine) {
    std::vector<TextProblem> problems;
    engine.scenes().forEachRoot([&](GameObject& root) { visit(root, root.name(), problems); });
    return problems;
}

void TextCheck::visit(const GameObject& object, const std::string& path, std::vector<TextProblem>& out) {
    // Testing the object's own flag is enough, because returning here also skips all its
    // descendants, so nothing below an inactive parent is reached.
    if (!object.activeSelf() || object.isDestroyed()) return;
    for (const auto& component : object.components())
        if (const auto* text = dynamic_cast<const Text*>(component.get()); text && text->isActiveAndEnabled())
            check(*text, path, out);
    for (const auto& child : object.children()) visit(*child, path + "/" + child->name(), out);
}

void TextCheck::check(const Text& text, const std::string& path, std::vector<TextProblem>& out) {
    DrawList one;
    text.draw(one);
    // A Text may emit nothing at all; front() below needs at least one command.
    if (one.commands.empty()) return;
    const DrawCommand& command = one.commands.front();
    if (command.color.a < kHiddenAlpha || !shownArea(command)) return;
    if (isBlank(command.text)) {
        if (!text.blankAllowed()) out.push_back({TextProblem::Kind::Empty, path, command.text, {}});
        // Blank text ends the checks whether or not it was reported, as the remaining ones are
        // about visible characters.
        return;
    }
    if (hasPlaceholder(command.text)) out.push_back({TextProblem::Kind::Placeholder, path, command.text, {}});
    if (std::string missing = mShot.painter().missingGlyphs(command); !missing.empty())
        out.push_back({TextProblem::Kind::Glyph, path, command.text, "no glyph for " + missing});
    if (auto problem = overflow(command)) {
        // overflow() sees only the command and leaves the path empty, so it is filled in here.
        problem->path = path;
        out.push_back(std::move(*problem));
    }
}

std::optional<Rect> TextCheck::shownArea(const DrawCommand& command) const {
    const Affine2 view = mShot.view();
    std::optional<Rect> area =
        intersection(mapped(view * command.toWorld, command.rect),
                     {0, 0, static_cast<float>(mShot.width()), static_cast<float>(mShot.height())});
    // The clip is already in world space, so only the view applies to it; using toWorld as well
    // would transform it twice.
    if (area && command.clipWorld) area = intersection(*area, mapped(view, *command.clipWorld));
    return area;
}

std::optional<TextProblem> TextCheck::overflow(const DrawCommand& command) {
    const Affine2 toOutput = mShot.view() * command.toWorld;
    const std::optional<Rect> ink = mShot.painter().textInk(command, toOutput);
    if (!ink) return std::nullopt;
    const Vec2 scale = toOutput.scale();
    const Rect& r = command.rect;
    // The excess on both sides is added up, in the rectangle's own units. The scale then turns it
    // into picture pixels for the tolerance: 1 unit out on the left and 2 on the right make 3,
    // which at scale 0.5 is 1.5 pixels and still passes.
    const float wide = std::max(0.0f, r.x - ink->x) + std::max(0.0f, ink->max().x - r.max().x);
    const float tall = std::max(0.0f, r.y - ink->y) + std::max(0.0f, ink->max().y - r.max().y);
    if (wide * scale.x <= kTolerancePixels && tall * scale.y <= kTolerancePixels) return std::nullopt;
    char detail[160];
    // The sizes reported are in rectangle units, not picture pixels. The excess is rounded up so
    // that a small one, such as 0.4, reads as 1 and not 0.
    std::snprintf(detail, sizeof detail,
                  "glyphs %s in a %s rectangle (font %.0f, wrap %s): %.0f too wide, %.0f too tall",
                  sizeText(ink->size()).c_str(), sizeText(r.size()).c_str(), command.fontSize,
                  command.wrap ? "on" : "off", std::ceil(wide), std::ceil(tall));
    return TextProblem{TextProblem::Kind::Overflow, {}, command.text, detail};
}

}  // namespace gb

/*
 * Reads a picture's size and slice border by plain text search in the root element alone. Both
 * entry points cut that element out with rootElement() and pick values from it with attribute(),
 * as views into the caller's text. length() and viewBoxSize() turn those into numbers, and what
 * can't be read ends as nothing.
 */
#include "engine/SvgSize.h"

#include <charconv>
#include <string>

namespace gb {
namespace {

// The value of attribute `name` in the element text, or nothing.
std::optional<std::string_view> attribute(std::string_view element, std::string_view name) {
    for (size_t at = element.find(name); at != std::string_view::npos; at = element.find(name, at + 1)) {
        const bool starts = at > 0 && (element[at - 1] == ' ' || element[at - 1] == '\n' || element[at - 1] == '\t' ||
                                       element[at - 1] == '\r');
        size_t eq = at + name.size();
        while (eq < element.size() && element[eq] == ' ') ++eq;
        // A hit inside a longer name is passed over: in stroke-width="2" width="40" the first hit
        // follows a '-', so the search goes on and returns 40.
        if (!starts || eq >= element.size() || element[eq] != '=') continue;
        size_t open = eq + 1;
        while (open < element.size() && element[open] == ' ') ++open;
        if (open >= element.size() || (element[open] != '"' && element[open] != '\'')) return std::nullopt;
        const size_t close = element.find(element[open], open + 1);
        if (close == std::string_view::npos) return std::nullopt;
        return element.substr(open + 1, close - open - 1);
    }
    return std::nullopt;
}

// A positive length: a number, optionally followed by "px".
std::optional<float> length(std::string_view text) {
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    const std::string_view unit(end, static_cast<size_t>(text.data() + text.size() - end));
    // The number ends at the first character that can't belong to it, so "40px" leaves "px" and
    // passes, while "50%" leaves "%" and is refused. Written as !(value > 0), the test refuses NaN
    // too.
    if (ec != std::errc() || !(value > 0) || value > 1e6f || (!unit.empty() && unit != "px")) return std::nullopt;
    return value;
}

// Takes the third and fourth of four numbers split by spaces or commas: "0 0 64 32" gives 64 by
// 32. Fewer than four give nothing.
std::optional<Vec2> viewBoxSize(std::string_view box) {
    float values[4] = {};
    const char* at = box.data();
    const char* end = box.data() + box.size();
    for (float& v : values) {
        while (at < end && (*at == ' ' || *at == ',')) ++at;
        auto [next, ec] = std::from_chars(at, end, v);
        if (ec != std::errc()) return std::nullopt;
        at = next;
    }
    if (!(values[2] > 0) || !(values[3] > 0)) return std::nullopt;
    return Vec2{values[2], values[3]};
}

// The text of the root <svg ...> element up to its '>', or nothing.
std::optional<std::string_view> rootElement(std::string_view svg) {
    size_t start = svg.find("<svg");
    // Whitespace must follow "<svg", so an element whose name merely starts that way is skipped.
    while (start != std::string_view::npos && start + 4 < svg.size() && svg[start + 4] != ' ' &&
           svg[start + 4] != '\n' && svg[start + 4] != '\t' && svg[start + 4] != '\r')
        start = svg.find("<svg", start + 1);
    if (start == std::string_view::npos) return std::nullopt;
    const size_t end = svg.find('>', start);
    if (end == std::string_view::npos) return std::nullopt;
    return svg.substr(start, end - start);
}

}  // namespace

std::optional<Vec2> SvgSize::parse(std::string_view svg) {
    const auto root = rootElement(svg);
    if (!root) return std::nullopt;
    const std::string_view element = *root;
    auto width = attribute(element, "width"), height = attribute(element, "height");
    if (width && height) {
        auto w = length(*width), h = length(*height);
        // Both lengths or neither: with width="100%" and height="40" the size comes wholly from
        // the viewBox.
        if (w && h) return Vec2{*w, *h};
    }
    if (auto box = attribute(element, "viewBox")) return viewBoxSize(*box);
    return std::nullopt;
}

std::optional<float> SvgSize::slice(std::string_view svg) {
    const auto root = rootElement(svg);
    if (!root) return std::nullopt;
    const auto value = attribute(*root, "data-slice");
    return value ? length(*value) : std::nullopt;
}

}  // namespace gb

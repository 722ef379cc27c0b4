/*
 * Turns a folder of SVG files into sprites by reading each file's text for its size and slice
 * border. load builds its entries through sprite, which fills in name, path and fallback size
 * before measure tries to improve on them. A missing folder gives an empty atlas, not an
 * exception.
 */
#include "engine/ArtAtlas.h"

#include <fstream>
#include <sstream>
#include <string>

#include "engine/Log.h"
#include "engine/SvgSize.h"

namespace gb {
namespace {

bool isSvg(const std::filesystem::directory_entry& entry) {
    std::error_code ec;
    // The comparison is case-sensitive, so "7.SVG" is passed over.
    return entry.is_regular_file(ec) && entry.path().extension() == ".svg";
}

// The file's natural size and slice border.
void measure(Sprite& sprite) {
    std::ifstream in(sprite.file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    const std::string svg = content.str();
    if (auto size = SvgSize::parse(svg)) {
        sprite.size = *size;
        // A file that states no slice border gets 0.
        sprite.slice = SvgSize::slice(svg).value_or(0);
        return;
    }
    Log::error("ArtAtlas: no readable size in '" + sprite.file.string() + "', using 100x100");
}

}  // namespace

bool ArtAtlas::exists(const std::filesystem::path& folder) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (isSvg(entry)) return true;
    return false;
}

SpriteAtlas ArtAtlas::load(const std::filesystem::path& folder) {
    SpriteAtlas atlas;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (isSvg(entry)) atlas.add(sprite(folder, entry.path().stem().string()));
    return atlas;
}

Sprite ArtAtlas::sprite(const std::filesystem::path& folder, std::string_view name) {
    Sprite s;
    s.name = std::string(name);
    s.file = folder / (s.name + ".svg");
    // Set before measuring, so it remains when the file is missing or its size cannot be parsed.
    s.size = kFallbackSize;
    std::error_code ec;
    if (std::filesystem::is_regular_file(s.file, ec)) measure(s);
    return s;
}

}  // namespace gb

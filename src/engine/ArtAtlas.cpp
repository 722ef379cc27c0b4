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
    return entry.is_regular_file(ec) && entry.path().extension() == ".svg";
}

Vec2 sizeOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    if (auto size = SvgSize::parse(content.str())) return *size;
    Log::error("ArtAtlas: no readable size in '" + file.string() + "', using 100x100");
    return ArtAtlas::kFallbackSize;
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
    std::error_code ec;
    s.size = std::filesystem::is_regular_file(s.file, ec) ? sizeOf(s.file) : kFallbackSize;
    return s;
}

}  // namespace gb

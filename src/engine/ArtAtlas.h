#pragma once

#include <filesystem>
#include <string_view>

#include "engine/SpriteAtlas.h"

namespace gb {

// A sprite atlas whose pictures are the SVG files of one resource folder ("Atals/Heros/7.svg" is sprite "7" of
// "Atals/Heros"), each sized by its file. Nothing is drawn here: the front end rasterises the files.
class ArtAtlas {
public:
    static constexpr Vec2 kFallbackSize{100, 100};

    // True when the folder holds at least one SVG file.
    static bool exists(const std::filesystem::path& folder);
    // Every SVG file of the folder; a file whose size cannot be read is logged and gets kFallbackSize.
    static SpriteAtlas load(const std::filesystem::path& folder);
    // The sprite `name` of the folder, for a file that may be missing or broken (the front end then draws its
    // stand-in).
    static Sprite sprite(const std::filesystem::path& folder, std::string_view name);
};

}  // namespace gb

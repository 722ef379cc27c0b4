#pragma once

#include <SDL.h>

#include <filesystem>

namespace gb {

// Draws an SVG file into a new surface of width x height pixels (ARGB8888, straight alpha), stretched to fill
// it, with librsvg. Null, logged with the file's name, when the file is missing or cannot be read as SVG.
class SvgRasterizer {
public:
    static SDL_Surface* rasterize(const std::filesystem::path& file, int width, int height);
};

}  // namespace gb

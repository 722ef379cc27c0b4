#pragma once

#include <SDL.h>

#include "engine/Sprite.h"

namespace gb {

// A sliced sprite's picture at any size: its file rasterised with corners of `border` pixels, then its nine
// pieces laid out over width x height pixels (the corners as drawn, the edges and the middle stretched).
class NineSlice {
public:
    // A new surface (ARGB8888, straight alpha); null, logged by the rasteriser, when the file cannot be drawn.
    static SDL_Surface* compose(const Sprite& sprite, int width, int height, int border);
};

}  // namespace gb

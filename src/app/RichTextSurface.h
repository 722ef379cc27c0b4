#pragma once

#include <SDL.h>

#include <string_view>

typedef struct _TTF_Font TTF_Font;

namespace gb {

// Renders a text with colour tags (RichText) into a new surface: each run in its colour, the rest in `base`,
// wrapped at `wrapWidth` pixels (0: only at newlines) between words and between full-width characters, lines
// aligned by `align` (TTF_WRAPPED_ALIGN_*). Null when nothing can be drawn; the caller frees the surface.
class RichTextSurface {
public:
    static SDL_Surface* render(TTF_Font* font, std::string_view markup, SDL_Color base, int wrapWidth, int align);
};

}  // namespace gb

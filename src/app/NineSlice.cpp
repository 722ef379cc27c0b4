/*
 * Rasterises the sprite once, at the scale that makes its slice margin `border` pixels wide, then
 * copies that picture piece by piece, in a 3 x 3 grid, into a new surface. The intermediate
 * picture is freed here; the result belongs to the caller.
 */
#include "app/NineSlice.h"

#include <algorithm>
#include <cmath>

#include "app/SvgRasterizer.h"

namespace gb {

SDL_Surface* NineSlice::compose(const Sprite& sprite, int width, int height, int border) {
    // At most half the shorter side, so that opposite corners cannot overlap: a 20 x 50 target
    // caps the border at 10.
    border = std::clamp(border, 1, std::max(1, std::min(width, height) / 2));
    // Needs a slice other than 0. Slice 8 and border 16 give k = 2, so a 32 x 32 sprite is
    // rasterised at 64 x 64.
    const float k = border / sprite.slice;
    const int pieceWidth = std::max(1, static_cast<int>(std::lround(sprite.size.x * k)));
    const int pieceHeight = std::max(1, static_cast<int>(std::lround(sprite.size.y * k)));
    SDL_Surface* pieces = SvgRasterizer::rasterize(sprite.file, pieceWidth, pieceHeight);
    if (!pieces) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (out) {
        // Copies colour and alpha as they are; blending onto the transparent target would darken
        // half-transparent pixels.
        SDL_SetSurfaceBlendMode(pieces, SDL_BLENDMODE_NONE);
        const int bx = std::min(border, pieceWidth / 2), by = std::min(border, pieceHeight / 2);
        const int sx[] = {0, bx, pieceWidth - bx, pieceWidth}, sy[] = {0, by, pieceHeight - by, pieceHeight};
        const int dx[] = {0, border, width - border, width}, dy[] = {0, border, height - border, height};
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column) {
                SDL_Rect from{sx[column], sy[row], sx[column + 1] - sx[column], sy[row + 1] - sy[row]};
                SDL_Rect to{dx[column], dy[row], dx[column + 1] - dx[column], dy[row + 1] - dy[row]};
                // A middle piece can be empty, as when the width is exactly twice the border.
                if (from.w > 0 && from.h > 0 && to.w > 0 && to.h > 0) SDL_BlitScaled(pieces, &from, out, &to);
            }
    }
    SDL_FreeSurface(pieces);
    return out;
}

}  // namespace gb

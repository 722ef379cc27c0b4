/*
 * Renders UTF-8 text through SDL_ttf onto a surface it borrows. The constructor opens the one font
 * that draw uses; if that fails, the font stays null and draw does nothing.
 */
#include "app/ChartLabels.h"

#include "app/TextCache.h"
#include "engine/Log.h"

namespace gb {

ChartLabels::ChartLabels(SDL_Surface& target, int pixelSize) : mTarget(target) {
    if (!TTF_WasInit()) {
        if (TTF_Init() != 0) {
            Log::error(std::string("ChartLabels: no font engine: ") + TTF_GetError());
            return;
        }
        mStartedTtf = true;
    }
    if (!TextCache::fontPath().empty()) mFont = TTF_OpenFont(TextCache::fontPath().c_str(), pixelSize);
    if (!mFont) Log::error("ChartLabels: no font; the picture has no labels");
}

ChartLabels::~ChartLabels() {
    // The font is closed before the library stops, and SDL_ttf is stopped only by an object that
    // started it.
    if (mFont) TTF_CloseFont(mFont);
    if (mStartedTtf) TTF_Quit();
}

void ChartLabels::draw(const std::string& text, int x, int y, SDL_Color color, Align align) {
    if (!mFont || text.empty()) return;
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(mFont, text.c_str(), color);
    if (!rendered) return;
    // A 40-pixel text at x 100 starts at 60 for Right and at 80 for Centre.
    if (align == Align::Right) x -= rendered->w;
    if (align == Align::Centre) x -= rendered->w / 2;
    SDL_Rect place{x, y, rendered->w, rendered->h};
    SDL_BlitSurface(rendered, nullptr, &mTarget, &place);
    SDL_FreeSurface(rendered);
}

}  // namespace gb

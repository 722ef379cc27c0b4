/*
 * Stacks a surface, a software renderer on it and a painter on that, each needing the one before.
 * The painter exists only when the other two were made, so draw tests it alone.
 */
#include "app/SoftwareCanvas.h"

#include <string>

#include "app/Letterbox.h"
#include "engine/DrawList.h"
#include "engine/Log.h"

namespace gb {

SoftwareCanvas::SoftwareCanvas(Vec2 size) : mSize(size) {
    mSurface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y), 32,
                                              SDL_PIXELFORMAT_BGRA32);
    if (!mSurface) {
        Log::error(std::string("SoftwareCanvas: no surface: ") + SDL_GetError());
        return;
    }
    mRenderer = SDL_CreateSoftwareRenderer(mSurface);
    if (!mRenderer) {
        Log::error(std::string("SoftwareCanvas: no software renderer: ") + SDL_GetError());
        return;
    }
    mPainter = std::make_unique<SdlRenderer>(mRenderer);
}

SoftwareCanvas::~SoftwareCanvas() {
    // The painter goes first because its textures belong to the renderer, which in turn draws into
    // the surface.
    mPainter.reset();
    if (mRenderer) SDL_DestroyRenderer(mRenderer);
    if (mSurface) SDL_FreeSurface(mSurface);
}

void SoftwareCanvas::draw(const DrawList& list) {
    if (!mPainter) return;
    mPainter->draw(list, Letterbox(mSize, mSize));
    // SDL may queue draw calls; presenting carries them out, so the surface holds the picture on
    // return.
    SDL_RenderPresent(mRenderer);
}

}  // namespace gb

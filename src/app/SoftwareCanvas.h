#pragma once

#include <SDL.h>

#include <memory>

#include "app/SdlRenderer.h"
#include "engine/Vec2.h"

namespace gb {

struct DrawList;

// A picture in memory drawn by SDL's software renderer, no window needed: what screenshots, picture tests and
// the drawing benchmarks draw on. The painter (and its caches) lives as long as the canvas.
class SoftwareCanvas {
public:
    explicit SoftwareCanvas(Vec2 size);
    ~SoftwareCanvas();
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    // False (logged) when SDL could give no surface or renderer; drawing then does nothing.
    bool valid() const { return mPainter != nullptr; }
    // Draws the list over the whole picture and waits until every pixel is written.
    void draw(const DrawList& list);

    // Bytes B, G, R, A a pixel (ARGB8888 in a word, which the software renderer blends fastest).
    const SDL_Surface* surface() const { return mSurface; }
    const SdlRenderer* painter() const { return mPainter.get(); }

private:
    Vec2 mSize;
    SDL_Surface* mSurface = nullptr;
    SDL_Renderer* mRenderer = nullptr;
    std::unique_ptr<SdlRenderer> mPainter;
};

}  // namespace gb

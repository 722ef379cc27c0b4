#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>

#include "app/Letterbox.h"
#include "app/SdlRenderer.h"
#include "engine/Affine2.h"
#include "engine/DrawList.h"

namespace gb {

class Engine;

// Renders the engine's current picture with a software renderer (no window needed) and writes it as a PNG.
// One screenshot can render many pictures of the same size, keeping its fonts and text textures.
class Screenshot {
public:
    // An offscreen picture of `width` x `height` pixels; null (logged) when SDL cannot make one.
    static std::unique_ptr<Screenshot> create(int width, int height);
    ~Screenshot();
    Screenshot(const Screenshot&) = delete;
    Screenshot& operator=(const Screenshot&) = delete;

    // Draws the engine's current picture, letter-boxed into this one's size, its art rasterised first.
    void render(Engine& engine);
    // Draws a list recorded elsewhere the same way, with the art textures made so far (drawList() and view()
    // stay those of the last render).
    void draw(const DrawList& list);
    // Writes the last rendered picture; false (logged) when it cannot.
    bool save(const std::filesystem::path& file) const;
    // The draw list of the last rendered picture.
    const DrawList& drawList() const { return mList; }
    // World units to picture pixels in the last rendered picture.
    Affine2 view() const;
    // Bytes B, G, R, A a pixel (ARGB8888 in a word, which the software renderer blends fastest).
    const SDL_Surface* surface() const { return mSurface; }
    int width() const { return mSurface->w; }
    int height() const { return mSurface->h; }
    SdlRenderer& painter() { return *mPainter; }

    // Renders the engine's picture once into a PNG; false (logged) when rendering or writing fails.
    static bool write(Engine& engine, const std::filesystem::path& file);

private:
    Screenshot(SDL_Surface* surface, SDL_Renderer* renderer);
    Letterbox letterbox(const DrawList& list) const;

    SDL_Surface* mSurface;
    SDL_Renderer* mRenderer;
    std::unique_ptr<SdlRenderer> mPainter;
    DrawList mList;
};

}  // namespace gb

/*
 * Draws the engine's current state into a memory surface through SDL's software renderer and saves
 * it as a PNG. create sets up the surface and renderer, render builds the draw list, prepares the
 * painter for it and draws, and save converts and writes the pixels; write runs all three at the
 * engine's screen size. The last rendered list stays in mList, so view describes that picture and
 * needs a render before it.
 */
#include "app/Screenshot.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <memory>
#include <string>

#include "app/Letterbox.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace gb {

std::unique_ptr<Screenshot> Screenshot::create(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_BGRA32);
    if (!surface) {
        Log::error(std::string("Screenshot: no surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::error(std::string("Screenshot: no software renderer: ") + SDL_GetError());
        // The renderer would only have drawn into the surface, not owned it, so the surface is
        // freed here.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    // From here on the Screenshot owns both and frees them in its destructor.
    return std::unique_ptr<Screenshot>(new Screenshot(surface, renderer));
}

Screenshot::Screenshot(SDL_Surface* surface, SDL_Renderer* renderer)
    : mSurface(surface), mRenderer(renderer), mPainter(std::make_unique<SdlRenderer>(renderer)) {}

Screenshot::~Screenshot() {
    // Users go before what they use: the painter holds the renderer, and the renderer draws into
    // the surface.
    mPainter.reset();
    SDL_DestroyRenderer(mRenderer);
    SDL_FreeSurface(mSurface);
}

void Screenshot::render(Engine& engine) {
    engine.buildDrawList(mList);
    mPainter->setResources(engine.resources().root());
    // Preparation gets the same list and letterbox as the drawing that follows.
    mPainter->prepare(mList, letterbox(mList));
    draw(mList);
}

void Screenshot::draw(const DrawList& list) {
    mPainter->draw(list, letterbox(list));
    // SDL may queue draw commands; presenting carries them out, so that save finds the finished
    // pixels in the surface.
    SDL_RenderPresent(mRenderer);
}

Letterbox Screenshot::letterbox(const DrawList& list) const {
    return Letterbox(list.screenSize, {static_cast<float>(mSurface->w), static_cast<float>(mSurface->h)});
}

Affine2 Screenshot::view() const {
    return SdlRenderer::viewTransform(mList, letterbox(mList));
}

bool Screenshot::save(const std::filesystem::path& file) const {
    // The PNG writer expects bytes in the order R, G, B, A, while the surface holds B, G, R, A.
    // The copy is freed on every return.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
        SDL_ConvertSurfaceFormat(mSurface, SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
    if (!rgba) {
        Log::error(std::string("Screenshot: cannot convert the picture: ") + SDL_GetError());
        return false;
    }
    // The pitch is passed as the row stride, since surface rows may be padded.
    if (!stbi_write_png(file.c_str(), rgba->w, rgba->h, 4, rgba->pixels, rgba->pitch)) {
        Log::error("Screenshot: cannot write " + file.string());
        return false;
    }
    Log::info("Screenshot: wrote " + file.string());
    return true;
}

bool Screenshot::write(Engine& engine, const std::filesystem::path& file) {
    const Vec2 size = engine.screenSize();
    auto shot = create(static_cast<int>(size.x), static_cast<int>(size.y));
    // create has already logged the reason.
    if (!shot) return false;
    shot->render(engine);
    return shot->save(file);
}

}  // namespace gb

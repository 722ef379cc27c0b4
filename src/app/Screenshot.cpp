#include "app/Screenshot.h"

#include <SDL.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <memory>
#include <string>

#include "app/Letterbox.h"
#include "app/SdlRenderer.h"
#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace gb {

bool Screenshot::write(Engine& engine, const std::filesystem::path& file) {
    const Vec2 size = engine.screenSize();
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface);
    if (!surface) {
        Log::error(std::string("Screenshot: no surface: ") + SDL_GetError());
        return false;
    }
    {
        std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(
            SDL_CreateSoftwareRenderer(surface.get()), &SDL_DestroyRenderer);
        if (!renderer) {
            Log::error(std::string("Screenshot: no software renderer: ") + SDL_GetError());
            return false;
        }
        DrawList list;
        engine.buildDrawList(list);
        SdlRenderer painter(renderer.get());
        painter.draw(list, Letterbox(size, size));
        SDL_RenderPresent(renderer.get());
    }
    if (!stbi_write_png(file.c_str(), w, h, 4, surface->pixels, surface->pitch)) {
        Log::error("Screenshot: cannot write " + file.string());
        return false;
    }
    Log::info("Screenshot: wrote " + file.string());
    return true;
}

}  // namespace gb

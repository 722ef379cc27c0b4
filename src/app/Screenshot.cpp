#include "app/Screenshot.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <memory>
#include <string>

#include "app/SoftwareCanvas.h"
#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace gb {

bool Screenshot::write(Engine& engine, const std::filesystem::path& file) {
    SoftwareCanvas canvas(engine.screenSize());
    if (!canvas.valid()) return false;
    DrawList list;
    engine.buildDrawList(list);
    canvas.draw(list);
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
        SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(canvas.surface()), SDL_PIXELFORMAT_RGBA32, 0),
        &SDL_FreeSurface);
    if (!rgba) {
        Log::error(std::string("Screenshot: cannot convert the picture: ") + SDL_GetError());
        return false;
    }
    if (!stbi_write_png(file.c_str(), rgba->w, rgba->h, 4, rgba->pixels, rgba->pitch)) {
        Log::error("Screenshot: cannot write " + file.string());
        return false;
    }
    Log::info("Screenshot: wrote " + file.string());
    return true;
}

}  // namespace gb

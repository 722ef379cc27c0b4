#include "app/Screenshot.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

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
    const SDL_Surface* surface = canvas.surface();
    if (!stbi_write_png(file.c_str(), surface->w, surface->h, 4, surface->pixels, surface->pitch)) {
        Log::error("Screenshot: cannot write " + file.string());
        return false;
    }
    Log::info("Screenshot: wrote " + file.string());
    return true;
}

}  // namespace gb

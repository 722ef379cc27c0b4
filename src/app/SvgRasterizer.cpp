/*
 * Turns an SVG file into an SDL surface: librsvg renders into a Cairo image, the rows are copied
 * over, and the colours are then divided by their alpha. The caller owns the returned surface and
 * has to free it.
 */
#include "app/SvgRasterizer.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/Log.h"

namespace gb {
namespace {

// Frees both Cairo objects on every return after they are made; the context goes first, as it
// draws on the surface.
struct Cairo {
    cairo_surface_t* surface;
    cairo_t* context;
    ~Cairo() {
        cairo_destroy(context);
        cairo_surface_destroy(surface);
    }
};

// Cairo's pixels carry premultiplied colour; SDL blends straight colour.
void unpremultiply(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        auto* row = static_cast<Uint8*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            Uint8* p = row + 4 * x;
            const unsigned alpha = p[3];  // B, G, R, A in memory on a little-endian machine
            if (alpha == 0 || alpha == 255) continue;
            // Rounds to nearest: colour 20 at alpha 51 gives (5100 + 25) / 51 = 100.
            for (int c = 0; c < 3; ++c) p[c] = static_cast<Uint8>(std::min(255u, (p[c] * 255u + alpha / 2) / alpha));
        }
    }
}

void fail(const std::filesystem::path& file, const std::string& why) {
    Log::error("SvgRasterizer: cannot draw art file '" + file.string() + "': " + why);
}

}  // namespace

SDL_Surface* SvgRasterizer::rasterize(const std::filesystem::path& file, int width, int height) {
    if (width < 1 || height < 1) return nullptr;
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(file.c_str(), &error);
    if (!handle) {
        fail(file, error ? error->message : "unreadable");
        if (error) g_error_free(error);
        return nullptr;
    }
    Cairo cairo{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), nullptr};
    cairo.context = cairo_create(cairo.surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    // Fills the whole surface, whatever the file's proportions (the sprite's rectangle decides them).
    double w = 0, h = 0;
    // Each axis has its own scale: a 50 x 100 file drawn at 200 x 200 is stretched by 4 across and
    // 2 down.
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h) && w > 0 && h > 0)
        cairo_scale(cairo.context, width / w, height / h);
    // The viewport is in the file's own units, since the scale above already maps them to pixels.
    // A file that gives no pixel size is laid out in the output size instead.
    const RsvgRectangle natural{0, 0, w > 0 ? w : width, h > 0 ? h : height};
    const bool drawn = rsvg_handle_render_document(handle, cairo.context, w > 0 ? &natural : &viewport, &error);
    // Released before the result is tested, so success and failure both let go of the handle.
    g_object_unref(handle);
    if (!drawn) {
        fail(file, error ? error->message : "cannot render");
        if (error) g_error_free(error);
        return nullptr;
    }
    // Cairo may still hold back drawing, so it must be flushed before its memory is read directly.
    cairo_surface_flush(cairo.surface);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        fail(file, SDL_GetError());
        return nullptr;
    }
    const unsigned char* source = cairo_image_surface_get_data(cairo.surface);
    const int stride = cairo_image_surface_get_stride(cairo.surface);
    // Copied row by row because the two surfaces may pad their rows differently. The pixels need
    // no conversion: both formats are 32-bit words with alpha in the top byte.
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<Uint8*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch,
                    source + static_cast<ptrdiff_t>(y) * stride, static_cast<size_t>(width) * 4);
    unpremultiply(surface);
    return surface;
}

}  // namespace gb

/*
 * Renders texts with one font file and keeps the results as textures, most recently used first. A
 * lookup goes through an index into that list; a miss drops the oldest entry when the list is
 * full, then renders a surface and uploads it. Measuring uses the same surface rendering but makes
 * no texture, so its numbers match what is drawn. Open fonts are kept by pixel size and shared by
 * rendering, measuring and the glyph check.
 */
#include "app/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <memory>

#include "app/RichTextSurface.h"
#include "engine/Log.h"
#include "engine/RichText.h"
#include "engine/Utf8.h"

namespace gb {
namespace {

SDL_Color unpack(std::uint32_t rgba) {
    // Red is in the top byte: 0xFF800040 unpacks to red 255, green 128, blue 0, alpha 64.
    return {static_cast<Uint8>(rgba >> 24), static_cast<Uint8>(rgba >> 16), static_cast<Uint8>(rgba >> 8),
            static_cast<Uint8>(rgba)};
}

const char* kGameFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

std::filesystem::path findSystemFont() {
    std::error_code ec;
    for (const char* root : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
        // The error code keeps a missing or unreadable folder from throwing; the search then moves
        // on to the next root. The first font met wins, and directory order is unspecified.
        for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            std::string ext = it->path().extension().string();
            std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
            if (ext == ".ttf" || ext == ".ttc" || ext == ".otf") return it->path();
        }
    }
    return {};
}

}  // namespace

const std::filesystem::path& TextCache::fontPath() {
    // The static initialiser runs once, so the search and its log message are not repeated. An
    // empty path means no font was found.
    static const std::filesystem::path path = [] {
        if (std::filesystem::exists(kGameFont)) return std::filesystem::path(kGameFont);
        std::filesystem::path fallback = findSystemFont();
        if (fallback.empty())
            Log::error(std::string("TextCache: no font found (wanted ") + kGameFont + "); texts are not drawn");
        else
            Log::warning(std::string("TextCache: ") + kGameFont + " missing, using " + fallback.string() +
                         " (Chinese and Korean may not show)");
        return fallback;
    }();
    return path;
}

TextCache::TextCache(SDL_Renderer* renderer) : mRenderer(renderer) {
    if (TTF_Init() != 0) Log::error(std::string("TextCache: TTF_Init failed: ") + TTF_GetError());
}

TextCache::~TextCache() {
    // Textures need the renderer still alive here, and fonts must be closed before TTF_Quit shuts
    // the library down.
    for (auto& [key, texture] : mRecent) SDL_DestroyTexture(texture.texture);
    for (auto& [size, font] : mFonts) TTF_CloseFont(font);
    TTF_Quit();
}

TTF_Font* TextCache::font(int pixelSize) {
    if (auto it = mFonts.find(pixelSize); it != mFonts.end()) return it->second;
    if (fontPath().empty()) return nullptr;
    // A full table is emptied as a whole, so a font pointer from an earlier call may be dead after
    // asking for another size. Use it before calling font again.
    if (mFonts.size() >= kMaxFonts) {
        for (auto& [size, font] : mFonts) TTF_CloseFont(font);
        mFonts.clear();
    }
    TTF_Font* font = TTF_OpenFont(fontPath().c_str(), pixelSize);
    if (!font) {
        Log::error("TextCache: cannot open " + fontPath().string() + ": " + TTF_GetError());
        return nullptr;
    }
    mFonts[pixelSize] = font;
    return font;
}

SDL_Surface* TextCache::renderSurface(const Key& key) {
    TTF_Font* f = font(key.pixelSize);
    if (!f || key.text.empty()) return nullptr;
    // The font object is shared by all keys of this size, so style and alignment are set again
    // before each rendering.
    TTF_SetFontStyle(f, key.bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    TTF_SetFontWrappedAlign(f, key.align);
    // Tagged text is rendered with the key's base colour. Plain text comes out white and ignores
    // it, which leaves its colour to be applied when the texture is drawn.
    SDL_Surface* surface = RichText::mayHoldTags(key.text)
                               ? RichTextSurface::render(f, key.text, unpack(key.baseColor), key.wrapWidth, key.align)
                               : TTF_RenderUTF8_Blended_Wrapped(f, key.text.c_str(), SDL_Color{255, 255, 255, 255},
                                                                static_cast<Uint32>(key.wrapWidth));
    if (!surface) Log::warning("TextCache: cannot render '" + key.text + "': " + TTF_GetError());
    return surface;
}

TextCache::Texture TextCache::render(const Key& key) {
    SDL_Surface* surface = renderSurface(key);
    if (!surface) return {};
    // The size is read before the surface is freed. If the upload fails, the texture is null and
    // get reports that as nothing to draw.
    Texture t{SDL_CreateTextureFromSurface(mRenderer, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (t.texture) {
        SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
        ++mTexturesCreated;
    }
    return t;
}

std::optional<TextCache::Extent> TextCache::measure(const Key& key) {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(renderSurface(key), &SDL_FreeSurface);
    if (!surface) return std::nullopt;
    // Converting to RGBA32 puts alpha in byte 3 of each pixel, whatever format the rendering
    // chose.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
        SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
    if (!rgba) return std::nullopt;
    // The ink box starts inside out, so the first inked pixel sets all its sides. With no ink it
    // stays that way, left at the width and right at 0.
    Extent e{rgba->w, rgba->h, rgba->w, rgba->h, 0, 0};
    SDL_LockSurface(rgba.get());
    for (int y = 0; y < rgba->h; ++y) {
        const Uint8* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            if (row[4 * x + 3] < kInkAlpha) continue;
            // Right and bottom lie one past the last inked pixel: a single pixel at x = 5 gives 5
            // to 6.
            e.inkLeft = std::min(e.inkLeft, x), e.inkRight = std::max(e.inkRight, x + 1);
            e.inkTop = std::min(e.inkTop, y), e.inkBottom = std::max(e.inkBottom, y + 1);
        }
    }
    SDL_UnlockSurface(rgba.get());
    return e;
}

std::string TextCache::missingGlyphs(std::string_view text) {
    // Which glyphs a font has does not depend on the size, so one fixed size serves the check.
    constexpr int kProbeSize = 32;
    TTF_Font* f = font(kProbeSize);
    std::string missing;
    if (!f) return missing;
    while (!text.empty()) {
        // At least one byte is taken each round, so the loop ends even if the sequence length
        // comes back as 0.
        const size_t n = std::max<size_t>(1, Utf8::sequenceLength(text));
        const std::string_view sequence = text.substr(0, n);
        const char32_t c = Utf8::codePoint(sequence);
        const bool drawn = c != U'\n' && c != U'\r' && c != U'\t';
        // Each missing character is listed once, in order of first appearance.
        if (drawn && !TTF_GlyphIsProvided32(f, static_cast<Uint32>(c)) && missing.find(sequence) == std::string::npos)
            missing.append(sequence);
        text.remove_prefix(n);
    }
    return missing;
}

const TextCache::Texture* TextCache::get(const Key& key) {
    if (auto it = mIndex.find(key); it != mIndex.end()) {
        // Splicing moves the node without copying it, so the iterator in the index stays valid.
        mRecent.splice(mRecent.begin(), mRecent, it->second);
        return it->second->second.texture ? &it->second->second : nullptr;
    }
    if (mRecent.size() >= kMaxTextures) {
        SDL_DestroyTexture(mRecent.back().second.texture);
        // The index entry goes before the node, because the key used to find it is stored in that
        // node.
        mIndex.erase(mRecent.back().first);
        mRecent.pop_back();
    }
    // Failed renderings are stored too, with a null texture, so a text that cannot be drawn is not
    // tried and logged again while its entry lasts. The returned pointer holds until its entry is
    // dropped.
    mRecent.emplace_front(key, render(key));
    mIndex[key] = mRecent.begin();
    return mRecent.front().second.texture ? &mRecent.front().second : nullptr;
}

}  // namespace gb

/*
 * Turns art files into SDL textures and keeps them in a map ordered by sprite first, so one
 * sprite's sizes lie side by side. prepare normalises the request, looks for an exact match, and
 * only then rasterises and uploads; find and hasCloseSize just walk the sprite's run of entries.
 * mPixels follows the map's total area and must change with each insertion or removal. A sprite
 * that fails goes into mBroken, which all three lookups consult first.
 */
#include "app/ArtTextures.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>

#include "app/NineSlice.h"
#include "app/SvgRasterizer.h"
#include "engine/Log.h"

namespace gb {

ArtTextures::ArtTextures(SDL_Renderer* renderer) : mRenderer(renderer) {}

// SDL frees a renderer's textures along with it, so this cache must be destroyed before its
// renderer.
ArtTextures::~ArtTextures() {
    clear();
    if (mStandIn) SDL_DestroyTexture(mStandIn);
}

void ArtTextures::clear() {
    for (auto& [key, picture] : mTextures) SDL_DestroyTexture(picture.texture);
    mTextures.clear();
    mPixels = 0;
}

void ArtTextures::forget(const Sprite& sprite) {
    mBroken.erase(&sprite);
    for (auto it = mTextures.begin(); it != mTextures.end();) {
        if (std::get<0>(it->first) != &sprite) {
            ++it;
            continue;
        }
        SDL_DestroyTexture(it->second.texture);
        mPixels -= static_cast<std::int64_t>(it->second.width) * it->second.height;
        it = mTextures.erase(it);
    }
}

ArtTextures::Picture ArtTextures::standIn() {
    constexpr int kSide = kStandInSide;
    if (mStandIn) return {mStandIn, true, kSide, kSide};
    SDL_Surface* chequer = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!chequer) return {};
    // The pitch is in bytes, hence the division by 4 to step in pixels. Halving x and y gives 2x2
    // blocks: (0,0) and (1,1) are black, (2,0) is magenta.
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            static_cast<Uint32*>(chequer->pixels)[y * chequer->pitch / 4 + x] =
                ((x / 2 + y / 2) % 2) ? 0xFFFF00FFu : 0xFF000000u;
    mStandIn = SDL_CreateTextureFromSurface(mRenderer, chequer);
    SDL_FreeSurface(chequer);
    return {mStandIn, true, kSide, kSide};
}

namespace {

// Expects 32-bit pixels with alpha in the top byte, as in ARGB8888; another layout would test a
// colour channel instead.
bool everyPixelOpaque(const SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const Uint32*>(s->pixels) + static_cast<ptrdiff_t>(y) * (s->pitch / 4);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] >> 24) != 0xFF) return false;
    }
    return true;
}

}  // namespace

ArtTextures::Picture ArtTextures::prepare(const Sprite& sprite, int width, int height, int border) {
    // Normalising before the key is built lets equivalent requests share one texture: a width of
    // 5000 is stored as 2048, and an unsliced sprite has border 0 whatever was asked.
    width = std::clamp(width, 1, kMaxSide);
    height = std::clamp(height, 1, kMaxSide);
    border = sprite.slice > 0 ? std::max(border, 0) : 0;
    if (mBroken.count(&sprite)) return standIn();
    const Key key{&sprite, width, height, border};
    if (auto it = mTextures.find(key); it != mTextures.end()) return it->second;
    const std::int64_t pixels = static_cast<std::int64_t>(width) * height;
    // The limit is soft: a sprite with no texture yet is still made, so mPixels can pass
    // kMaxPixels. Twelve pictures of 2048x2048 fill it exactly.
    if (mPixels + pixels > kMaxPixels)
        if (const Picture nearest = find(sprite, width, height, border); nearest.texture) return nearest;
    SDL_Surface* surface = border > 0 ? NineSlice::compose(sprite, width, height, border)
                                      : SvgRasterizer::rasterize(sprite.file, width, height);
    ++mRasterised;
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(mRenderer, surface) : nullptr;
    // Must be read before the surface is freed on the next line.
    const bool opaque = surface && everyPixelOpaque(surface);
    if (surface) SDL_FreeSurface(surface);
    // Covers both a file that could not be drawn and a failed upload.
    if (!texture) {
        Log::error("ArtTextures: art '" + sprite.name + "' (" + sprite.file.string() + ") shows its stand-in");
        mBroken.insert(&sprite);
        return standIn();
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const Picture picture{texture, opaque, width, height};
    mTextures.emplace(key, picture);
    mPixels += pixels;
    return picture;
}

ArtTextures::Picture ArtTextures::find(const Sprite& sprite, int width, int height, int border) const {
    if (mBroken.count(&sprite)) return {mStandIn, true, kStandInSide, kStandInSide};
    // The smallest possible width sorts before any stored one, so this lands on the sprite's first
    // entry; the loop ends where the next sprite begins.
    auto it = mTextures.lower_bound({&sprite, std::numeric_limits<int>::min(), 0, 0});
    Picture best;
    long bestDistance = std::numeric_limits<long>::max();
    for (; it != mTextures.end() && std::get<0>(it->first) == &sprite; ++it) {
        const auto& [made, w, h, b] = it->first;
        const long distance = std::labs(static_cast<long>(w - width)) + std::labs(static_cast<long>(h - height)) +
                              std::labs(static_cast<long>(b - border));
        // For a 100x100 request, 90x90 is at distance 20 and 128x128 at 56, so the smaller wins.
        // On a tie the earlier key, the one with the lesser width, stays.
        if (distance < bestDistance) best = it->second, bestDistance = distance;
    }
    return best;
}

bool ArtTextures::hasCloseSize(const Sprite& sprite, int width, int height, int border) const {
    if (mBroken.count(&sprite)) return true;
    // Must match prepare's normalising: a request for 3000 is compared as 2048, otherwise the
    // largest texture allowed would never count as close.
    width = std::clamp(width, 1, kMaxSide);
    height = std::clamp(height, 1, kMaxSide);
    border = sprite.slice > 0 ? std::max(border, 0) : 0;
    // Whole-number form of the 90% and 150% bounds: for 100 wanted, 90 to 150 pass. A wanted
    // border of 0 accepts only 0.
    auto close = [](int made, int wanted) { return made * 10 >= wanted * 9 && made * 2 <= wanted * 3; };
    auto it = mTextures.lower_bound({&sprite, std::numeric_limits<int>::min(), 0, 0});
    for (; it != mTextures.end() && std::get<0>(it->first) == &sprite; ++it) {
        const auto& [made, w, h, b] = it->first;
        if (close(w, width) && close(h, height) && close(b, border)) return true;
    }
    return false;
}

}  // namespace gb

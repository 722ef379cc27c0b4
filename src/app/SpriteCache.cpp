/*
 * Keeps painted pictures as textures, so asking again for the same key costs one map lookup. On a
 * miss, a new texture is cleared, the caller paints into it, and its pixels are read back to
 * correct their colours and to learn whether the picture is opaque. A pixel budget bounds what is
 * kept.
 */
#include "app/SpriteCache.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace gb {

SpriteCache::SpriteCache(SDL_Renderer* renderer) : mRenderer(renderer) {}

SpriteCache::~SpriteCache() {
    clear();
}

void SpriteCache::clear() {
    for (auto& [key, picture] : mPictures)
        if (picture.texture) SDL_DestroyTexture(picture.texture);
    mPictures.clear();
    mPixels = 0;
}

bool SpriteCache::straightenAlpha(SDL_Texture* texture, int width, int height) {
    const int pitch = width * 4;
    std::vector<Uint8> pixels(static_cast<size_t>(pitch) * static_cast<size_t>(height));
    // Reads the current render target, so this must run before get restores the previous one. If
    // the read fails, the colours stay multiplied and the picture counts as not opaque.
    if (SDL_RenderReadPixels(mRenderer, nullptr, SDL_PIXELFORMAT_BGRA32, pixels.data(), pitch) != 0) return false;
    // Blending over an opaque pixel rounds its coverage down by a few steps; that pixel stays opaque.
    constexpr unsigned kOpaque = 250;
    bool changed = false, opaque = true;
    for (size_t i = 0; i < pixels.size(); i += 4) {
        const unsigned alpha = pixels[i + 3];
        opaque = opaque && alpha >= kOpaque;
        if (alpha == 0 || alpha == 255) continue;
        changed = true;
        if (alpha >= kOpaque) {
            pixels[i + 3] = 255;
            continue;
        }
        // Adding half of alpha rounds to nearest: colour 64 at alpha 128 gives (16320 + 64) / 128
        // = 128. The cap catches colours that rounding left above their alpha.
        for (size_t c = i; c < i + 3; ++c)
            pixels[c] = static_cast<Uint8>(std::min(255u, (pixels[c] * 255u + alpha / 2) / alpha));
    }
    if (changed) SDL_UpdateTexture(texture, nullptr, pixels.data(), pitch);
    return opaque;
}

const SpriteCache::Picture* SpriteCache::get(const Key& key, const std::function<void()>& paint) {
    if (mFailed || key.width < 1 || key.height < 1 || key.width > kMaxSide || key.height > kMaxSide) return nullptr;
    if (auto it = mPictures.find(key); it != mPictures.end()) return &it->second;
    const std::int64_t pixels = static_cast<std::int64_t>(key.width) * key.height;
    // This destroys the textures of pictures returned earlier, so a caller must not keep one
    // across a later get. The largest picture, 2048 x 2048, takes a quarter of the budget and fits
    // once the map is empty.
    if (mPixels + pixels > kMaxPixels) clear();
    // SDL's favoured format (ARGB8888 in a word): the software renderer copies and blends it fastest.
    Picture& picture = mPictures[key];
    picture.texture =
        SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_TARGET, key.width, key.height);
    if (!picture.texture) {
        Log::warning(std::string("SpriteCache: cannot make a texture (sprites are drawn as shapes): ") +
                     SDL_GetError());
        // The entry added above stays with a null texture, which clear skips; the flag stops later
        // calls from finding it.
        mFailed = true;
        return nullptr;
    }
    SDL_Texture* previous = SDL_GetRenderTarget(mRenderer);
    SDL_SetRenderTarget(mRenderer, picture.texture);
    SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(mRenderer, 0, 0, 0, 0);
    SDL_RenderClear(mRenderer);
    paint();
    picture.opaque = straightenAlpha(picture.texture, key.width, key.height);
    SDL_SetRenderTarget(mRenderer, previous);
    ++mTexturesCreated;
    mPixels += pixels;
    return &picture;
}

}  // namespace gb

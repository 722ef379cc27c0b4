#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <tuple>

#include "engine/Sprite.h"

namespace gb {

// Sprites (and solid rounded rectangles) drawn once into textures of one renderer, by pixel size, mirroring and
// tint, so a frame that shows them again only copies pixels. Holds at most kMaxPixels texture pixels; past that it
// starts afresh.
class SpriteCache {
public:
    static constexpr std::int64_t kMaxPixels = 16 << 20;
    static constexpr int kMaxSide = 2048;

    struct Key {
        const Sprite* sprite;  // null: a solid rectangle
        int width;             // pixels
        int height;
        float cornerRadius;  // pixels, solid rectangle
        bool flipX;
        std::uint32_t tint;  // RGBA, 8 bits a channel
        bool operator<(const Key& o) const {
            return std::tie(sprite, width, height, cornerRadius, flipX, tint) <
                   std::tie(o.sprite, o.width, o.height, o.cornerRadius, o.flipX, o.tint);
        }
    };

    struct Picture {
        SDL_Texture* texture = nullptr;
        bool opaque = false;  // every pixel fully covered
    };

    explicit SpriteCache(SDL_Renderer* renderer);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // The sprite's picture; made on first use by `paint`, called with the cleared texture as the render target
    // (it draws in the texture's pixels and sends everything before returning). Null when SDL cannot make one
    // (then never again) or the size is outside 1..kMaxSide.
    const Picture* get(const Key& key, const std::function<void()>& paint);
    // Textures made since the cache was created.
    size_t texturesCreated() const { return mTexturesCreated; }

private:
    void clear();
    // Translucent shapes blended onto the cleared texture leave colours multiplied by their coverage; divides it
    // out, so copying the texture blends like drawing the shapes themselves. True when every pixel is opaque.
    bool straightenAlpha(SDL_Texture* texture, int width, int height);

    SDL_Renderer* mRenderer;
    std::map<Key, Picture> mPictures;
    std::int64_t mPixels = 0;
    size_t mTexturesCreated = 0;
    bool mFailed = false;
};

}  // namespace gb

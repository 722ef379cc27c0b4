#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <set>
#include <tuple>

#include "engine/Sprite.h"

namespace gb {

// The textures of the art files of one renderer, by sprite, pixel size and, for a sliced sprite, border. Only `prepare`
// rasterises (at load: start-up, a new scene, a new window size); a frame finds the nearest size already made. A file
// that cannot be drawn gets the stand-in (a magenta and black chequer) and is not tried again.
class ArtTextures {
public:
    static constexpr int kMaxSide = 2048;
    static constexpr std::int64_t kMaxPixels = 48 << 20;
    static constexpr int kStandInSide = 8;

    struct Picture {
        SDL_Texture* texture = nullptr;
        bool opaque = false;  // every pixel fully covered: copied without blending
        int width = 0;
        int height = 0;
    };

    explicit ArtTextures(SDL_Renderer* renderer);
    ~ArtTextures();
    ArtTextures(const ArtTextures&) = delete;
    ArtTextures& operator=(const ArtTextures&) = delete;

    // The sprite's texture at width x height pixels (clamped to 1..kMaxSide), rasterised when not made yet
    // (nine-slice laid out with corners of `border` pixels when the sprite is sliced and border > 0); the
    // stand-in when its file cannot be drawn. Past kMaxPixels a new size is only made for a sprite that has none.
    Picture prepare(const Sprite& sprite, int width, int height, int border = 0);
    // The texture made nearest to width x height and border; a null texture when none was made.
    Picture find(const Sprite& sprite, int width, int height, int border = 0) const;
    // Whether a texture made (or the stand-in) draws width x height and border without blocks or lost detail:
    // at least 90% and at most 150% of each.
    bool hasCloseSize(const Sprite& sprite, int width, int height, int border = 0) const;
    // Every texture made, stand-in aside.
    size_t textureCount() const { return mTextures.size(); }
    std::int64_t pixels() const { return mPixels; }
    // Files rasterised since the cache was made.
    size_t rasterised() const { return mRasterised; }
    void clear();
    // Drops the sprite's textures (its file changed).
    void forget(const Sprite& sprite);

private:
    using Key = std::tuple<const Sprite*, int, int, int>;  // sprite, width, height, border
    Picture standIn();

    SDL_Renderer* mRenderer;
    std::map<Key, Picture> mTextures;
    std::set<const Sprite*> mBroken;
    SDL_Texture* mStandIn = nullptr;
    std::int64_t mPixels = 0;
    size_t mRasterised = 0;
};

}  // namespace gb

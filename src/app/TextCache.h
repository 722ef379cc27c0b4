#pragma once

#include <filesystem>
#include <list>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "engine/DrawCommand.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace gb {

// Texts rendered white into textures of one renderer (colour comes from the vertices), with the last
// kMaxTextures kept; fonts opened per pixel size.
class TextCache {
public:
    static constexpr size_t kMaxTextures = 256;
    static constexpr size_t kMaxFonts = 24;

    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };
    struct Key {
        std::string text;
        int pixelSize;
        bool bold;
        int wrapWidth;  // pixels; 0 breaks only at newlines
        int align;      // horizontal alignment of wrapped lines
        bool operator<(const Key& o) const {
            return std::tie(text, pixelSize, bold, wrapWidth, align) <
                   std::tie(o.text, o.pixelSize, o.bold, o.wrapWidth, o.align);
        }
    };

    explicit TextCache(SDL_Renderer* renderer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The text's texture, or null when it cannot be rendered (no font, empty text).
    const Texture* get(const Key& key);
    // Textures made since the cache was created: none while the same texts are drawn again.
    size_t texturesCreated() const { return mTexturesCreated; }

    // The game's font, else the first TrueType font found on the system (logged), else empty (logged).
    static const std::filesystem::path& fontPath();

private:
    TTF_Font* font(int pixelSize);
    Texture render(const Key& key);

    SDL_Renderer* mRenderer;
    std::list<std::pair<Key, Texture>> mRecent;  // most recently used first
    std::map<Key, std::list<std::pair<Key, Texture>>::iterator> mIndex;
    std::map<int, TTF_Font*> mFonts;
    size_t mTexturesCreated = 0;
};

}  // namespace gb

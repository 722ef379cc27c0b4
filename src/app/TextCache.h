#pragma once

#include <cstdint>
#include <filesystem>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "engine/DrawCommand.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace gb {

// Texts rendered white into textures of one renderer (colour comes from the vertices), with the last
// kMaxTextures kept; fonts opened per pixel size. Also measures where a text's glyphs land. A text that may
// hold colour tags is rendered in its colours instead, its untagged parts in baseColor.
class TextCache {
public:
    static constexpr size_t kMaxTextures = 256;
    static constexpr size_t kMaxFonts = 24;
    // Alpha from which a glyph pixel counts as ink (fainter anti-aliased edges do not).
    static constexpr int kInkAlpha = 64;

    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };
    // The pixels a rendered text covers: the texture's size and the box of its visible glyph pixels (ink),
    // relative to the texture's top-left corner; an empty ink box for a text that shows nothing.
    struct Extent {
        int width = 0;
        int height = 0;
        int inkLeft = 0, inkTop = 0, inkRight = 0, inkBottom = 0;
        bool hasInk() const { return inkRight > inkLeft && inkBottom > inkTop; }
    };
    struct Key {
        std::string text;
        int pixelSize;
        bool bold;
        int wrapWidth;                         // pixels; 0 breaks only at newlines
        int align;                             // horizontal alignment of wrapped lines
        std::uint32_t baseColor = 0xFFFFFFFF;  // 0xRRGGBBAA of the untagged parts of a tagged text
        bool operator<(const Key& o) const {
            return std::tie(text, pixelSize, bold, wrapWidth, align, baseColor) <
                   std::tie(o.text, o.pixelSize, o.bold, o.wrapWidth, o.align, o.baseColor);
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

    // What the text would cover when drawn; nullopt when it cannot be rendered (no font, empty text).
    std::optional<Extent> measure(const Key& key);

    // The characters of `text` (UTF-8) the font has no glyph for, each once, in order; line breaks and tabs
    // are not drawn and never missing. Empty without a font.
    std::string missingGlyphs(std::string_view text);

    // The game's font, else the first TrueType font found on the system (logged), else empty (logged).
    static const std::filesystem::path& fontPath();

private:
    TTF_Font* font(int pixelSize);
    // The text rendered white on transparent, or null (logged unless the text is empty).
    SDL_Surface* renderSurface(const Key& key);
    Texture render(const Key& key);

    SDL_Renderer* mRenderer;
    std::list<std::pair<Key, Texture>> mRecent;  // most recently used first
    std::map<Key, std::list<std::pair<Key, Texture>>::iterator> mIndex;
    std::map<int, TTF_Font*> mFonts;
    size_t mTexturesCreated = 0;
};

}  // namespace gb

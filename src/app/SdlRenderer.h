#pragma once

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "app/ArtTextures.h"
#include "app/FrameArt.h"
#include "app/Letterbox.h"
#include "app/TextCache.h"
#include "engine/Affine2.h"
#include "engine/DrawList.h"
#include "engine/Resources.h"
#include "engine/RichText.h"

namespace gb {

// Draws a frame's draw list with one SDL renderer: sprites and rounded rectangles from their art textures
// (nine-slice scaled when the art has a slice border), solid rectangles as fills, texts from cached textures;
// the picture is letter-boxed into the renderer's output.
class SdlRenderer {
public:
    // Which textures `prepare` makes.
    enum class Sizes {
        Exact,  // each picture's own size (a load: a new scene or window size)
        Close,  // only where no size made is close (a picture first seen at a new size, a panel opened)
    };

    // Frames come from the resource folder's art until setResources names another.
    explicit SdlRenderer(SDL_Renderer* renderer, const std::filesystem::path& resources = Resources::defaultRoot());

    // Frames from another resource folder's art (the textures of the last ones dropped).
    void setResources(const std::filesystem::path& resources);
    void draw(const DrawList& list, const Letterbox& box);
    // Rasterises the art of the list at the sizes it shows them, so drawing it rasterises nothing.
    void prepare(const DrawList& list, const Letterbox& box, Sizes sizes = Sizes::Exact);
    // Rasterises each sprite's art file at its natural size times `scale` (output pixels a canvas unit), at most
    // maxSide pixels a side, in place of every size made before (start-up and a new window size: every picture
    // has a texture before it first shows).
    void preload(const std::vector<const Sprite*>& sprites, float scale, int maxSide);
    const ArtTextures& art() const { return mArt; }
    const FrameArt& frames() const { return mFrames; }
    // Art files a frame's drawing had to rasterise because no size of them was made before.
    size_t rasterisedWhileDrawing() const { return mRasterisedWhileDrawing; }
    // Textures made since the renderer was created; a frame drawn again makes none.
    size_t texturesCreated() const { return mText.texturesCreated() + mArt.rasterised(); }
    // The box of the pixels a text command's glyphs cover when drawn through toOutput (local units to output
    // pixels), in the command's local units; nullopt when it shows nothing.
    std::optional<Rect> textInk(const DrawCommand& command, const Affine2& toOutput);
    // The characters of the command's shown text that the font cannot draw (TextCache::missingGlyphs).
    std::string missingGlyphs(const DrawCommand& command) {
        return mText.missingGlyphs(RichText::mayHoldTags(command.text) ? RichText::parse(command.text).plain
                                                                       : command.text);
    }

    // World units to output pixels.
    static Affine2 viewTransform(const DrawList& list, const Letterbox& box);

private:
    // How a command's art lands on the output.
    struct ArtPlace {
        const Sprite* art = nullptr;  // null: the command draws no art
        bool copied = false;          // upright, not mirrored and not filled radially: copied as a rectangle
        SDL_Rect place{};             // output pixels, when copied
        int width = 0;                // pixels the command covers
        int height = 0;
        float border = 0;      // nine-slice border in output pixels; 0: the picture stretches whole
        int textureWidth = 0;  // the texture size that shows it at its best
        int textureHeight = 0;
    };

    // The texture a text command needs at this local-to-output scale.
    static TextCache::Key textKey(const DrawCommand& command, Vec2 scale);
    // Top-left corner (local units, y up) of a text block of `size` aligned in the command's rectangle.
    static Vec2 textTopLeft(const DrawCommand& command, Vec2 size);
    // Output pixels of the command's rectangle, upright, at the whole pixel of its corner.
    static SDL_Rect placeOf(const DrawCommand& command, const Affine2& toOutput);
    // The frame a rounded rectangle is drawn from.
    static FrameStyle frameOf(const DrawCommand& command);
    ArtPlace artPlace(const DrawCommand& command, const Affine2& toOutput) const;
    void drawArt(const DrawCommand& command, const ArtPlace& at, const Affine2& toOutput);
    // Copies the filled part of an upright picture (a fill from the left or the bottom) into place.
    void copyFilled(const DrawCommand& command, SDL_Texture* texture, const ArtTextures::Picture& picture,
                    const SDL_Rect& place);
    // The command's rectangle as textured triangles through toOutput, clipped to its fill.
    void addTexturedQuad(const DrawCommand& command, const Affine2& toOutput);
    // A solid rectangle: filled when upright and whole, else queued as triangles of its filled part.
    void drawSolid(const DrawCommand& command, const Affine2& toOutput);
    // Queues a convex polygon in output pixels; opaque colours are written without blending (the same pixels,
    // far less work for a software renderer).
    void addConvex(const std::vector<Vec2>& polygon, SDL_Color color);
    void drawText(const DrawCommand& command, const Affine2& toOutput);
    void setClip(const DrawCommand& command, const Affine2& view, const Letterbox& box);
    // Sends the triangles gathered so far.
    void flush();

    SDL_Renderer* mRenderer;
    TextCache mText;
    ArtTextures mArt;
    FrameArt mFrames;
    size_t mRasterisedWhileDrawing = 0;
    std::vector<SDL_Vertex> mVertices;
    SDL_BlendMode mBlend = SDL_BLENDMODE_BLEND;  // of the queued triangles
    std::vector<Vec2> mPlaced;
    std::vector<SDL_Vertex> mArtVertices;
    std::vector<int> mArtIndices;
    SDL_Rect mClip{};
};

}  // namespace gb

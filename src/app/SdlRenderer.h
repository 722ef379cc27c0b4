#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "app/Letterbox.h"
#include "app/SpriteCache.h"
#include "app/TextCache.h"
#include "engine/Affine2.h"
#include "engine/DrawList.h"
#include "engine/RichText.h"

namespace gb {

// Draws a frame's draw list with one SDL renderer: shapes become triangles, texts cached textures; the picture
// is letter-boxed into the renderer's output.
class SdlRenderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer);

    void draw(const DrawList& list, const Letterbox& box);
    // Textures made since the renderer was created; a frame drawn again makes none.
    size_t texturesCreated() const { return mText.texturesCreated() + mSprites.texturesCreated(); }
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
    // The texture a text command needs at this local-to-output scale.
    static TextCache::Key textKey(const DrawCommand& command, Vec2 scale);
    // Top-left corner (local units, y up) of a text block of `size` aligned in the command's rectangle.
    static Vec2 textTopLeft(const DrawCommand& command, Vec2 size);
    void addShapes(const DrawCommand& command, const Affine2& toOutput);
    // Drawn upright and whole, a sprite or rounded rectangle is copied from its cached picture and a plain
    // rectangle filled; false for anything else.
    bool drawCached(const DrawCommand& command, const Affine2& toOutput);
    // Queues the command's shapes as triangles.
    void addTriangles(const DrawCommand& command, const Affine2& toOutput);
    void addPolygon(const std::vector<Vec2>& unitPolygon, const DrawCommand& command, const Affine2& toOutput,
                    Color color);
    // Queues a convex polygon in output pixels; opaque colours are written without blending (the same pixels,
    // far less work for a software renderer).
    void addConvex(const std::vector<Vec2>& polygon, SDL_Color color);
    void drawText(const DrawCommand& command, const Affine2& toOutput);
    void setClip(const DrawCommand& command, const Affine2& view, const Letterbox& box);
    // Sends the triangles gathered so far.
    void flush();

    SDL_Renderer* mRenderer;
    TextCache mText;
    SpriteCache mSprites;
    std::vector<SDL_Vertex> mVertices;
    SDL_BlendMode mBlend = SDL_BLENDMODE_BLEND;  // of the queued triangles
    std::vector<Vec2> mPlaced;
    SDL_Rect mClip{};
};

}  // namespace gb

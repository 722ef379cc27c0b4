/*
 * Paints a draw list through an SDL renderer. Every command is taken from its own space to output
 * pixels by viewTransform() and its toWorld, then goes down one of three paths: text, a picture
 * from the art cache, or a plain shape. Turned or part-filled plain shapes collect in mVertices
 * under one blend mode; flush() draws them, and has to run before a texture, a clip change or a
 * direct fill, or the commands would paint out of order. Running prepare() ahead of draw() with
 * the same list and box keeps rasterising out of the drawing.
 */
#include "app/SdlRenderer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/ShapeGeometry.h"
#include "engine/RichText.h"

namespace gb {
namespace {

constexpr int kMaxFontPixels = 400;
const ShapeGeometry::Polygon kSquare{{0, 0}, {1, 0}, {1, 1}, {0, 1}};  // a command's rectangle, in its unit square

SDL_Color toSdl(Color c) {
    auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

SDL_Vertex vertex(Vec2 p, SDL_Color color, Vec2 uv = {}) {
    return {{p.x, p.y}, color, {uv.x, uv.y}};
}

// Rounds outwards so that a partly covered pixel is included: x = 10.4 with width 5 spans 10 to
// 16.
SDL_Rect toSdl(const Rect& r) {
    int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
    int x1 = static_cast<int>(std::ceil(r.x + r.width)), y1 = static_cast<int>(std::ceil(r.y + r.height));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Neither turned nor mirrored on the way to the output, up to far below a pixel: pictures are copied as they are.
bool upright(const Affine2& toOutput) {
    constexpr float kTurn = 1e-4f;  // radians
    // World y points up and output y down, so an unturned picture has d < 0. At the limit of 1e-4
    // a picture 1000 pixels wide drifts by 0.1 pixel.
    return toOutput.a > 0 && toOutput.d < 0 && std::fabs(toOutput.b) <= kTurn * toOutput.a &&
           std::fabs(toOutput.c) <= -kTurn * toOutput.d;
}

struct Alignment {
    float horizontal;  // 0 left, 0.5 centre, 1 right
    float vertical;    // 0 top, 0.5 middle, 1 bottom
    int wrapped;       // TTF_WRAPPED_ALIGN_*
};

Alignment alignmentOf(TextAlignment a) {
    // Relies on the enum's order: rows from top to bottom, each left, centre, right. Index 5 gives
    // 5 % 3 = 2 and 5 / 3 = 1, so right and middle.
    const int index = static_cast<int>(a);
    const float h = (index % 3) * 0.5f, v = (index / 3) * 0.5f;
    const int wrapped[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER, TTF_WRAPPED_ALIGN_RIGHT};
    return {h, v, wrapped[index % 3]};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const std::filesystem::path& resources)
    : mRenderer(renderer), mText(renderer), mArt(renderer), mFrames(resources) {}

// The size is rounded from the length, not from the two edges, so it stays the same while a sprite
// moves: 10.6 to 20.8 and 10.9 to 21.1 both give left 10 and width 10. The rectangle's maximum is
// its top, as y turns over on the way to the output.
SDL_Rect SdlRenderer::placeOf(const DrawCommand& command, const Affine2& toOutput) {
    const Vec2 lowerLeft = toOutput.apply(command.rect.min()), upperRight = toOutput.apply(command.rect.max());
    return {static_cast<int>(std::floor(lowerLeft.x)), static_cast<int>(std::floor(upperRight.y)),
            static_cast<int>(std::lround(upperRight.x - lowerLeft.x)),
            static_cast<int>(std::lround(lowerLeft.y - upperRight.y))};
}

void SdlRenderer::setResources(const std::filesystem::path& resources) {
    // The frame textures are dropped once mFrames reports a change, or drawArt() would go on
    // finding those made from the previous frames.
    if (!mFrames.setResources(resources)) return;
    for (FrameStyle style : {FrameStyle::Panel, FrameStyle::Button, FrameStyle::Bar, FrameStyle::Badge})
        mArt.forget(mFrames.of(style));
}

FrameStyle SdlRenderer::frameOf(const DrawCommand& command) {
    // A panel rounded into a capsule is a bar (a track, a fill, a switch), into a circle a badge.
    constexpr float kRoundedThrough = 0.45f, kRoundAspect = 1.3f;
    const float shorter = std::min(command.rect.width, command.rect.height);
    const float longer = std::max(command.rect.width, command.rect.height);
    // A 200 x 40 panel with radius 20 passes 0.45 * 40 = 18 and is a Bar, as 200 is not below 1.3
    // * 40 = 52; at 44 x 40 it is a Badge. Other styles stay as given.
    if (command.frame != FrameStyle::Panel || command.cornerRadius < kRoundedThrough * shorter) return command.frame;
    return longer < kRoundAspect * shorter ? FrameStyle::Badge : FrameStyle::Bar;
}

// Decides for both prepare() and draw() which art a command shows and at which pixel size, so that
// the texture made ahead is the one looked up. Without a sprite a rounded rectangle takes a frame;
// a square-cornered one has no art and ends in drawSolid().
SdlRenderer::ArtPlace SdlRenderer::artPlace(const DrawCommand& command, const Affine2& toOutput) const {
    ArtPlace at;
    if (command.kind != DrawCommand::Kind::Sprite) return at;
    at.art = command.sprite ? command.sprite : command.cornerRadius > 0 ? &mFrames.of(frameOf(command)) : nullptr;
    if (!at.art) return at;
    const bool straight = upright(toOutput);
    at.copied = straight && !command.flipX && (command.fillAmount >= 1 || command.fillMethod != FillMethod::Radial);
    const Vec2 scale = toOutput.scale();
    if (straight) {
        at.place = placeOf(command, toOutput);
        at.width = at.place.w, at.height = at.place.h;
    } else {
        const Vec2 pixels = scale.scaled(command.rect.size());
        at.width = static_cast<int>(std::lround(pixels.x)), at.height = static_cast<int>(std::lround(pixels.y));
    }
    if (at.art->slice <= 0) return at;
    // A frame's border follows the rectangle's corner radius; a sliced sprite's its own, at the canvas scale.
    const float border =
        command.sprite ? at.art->slice * scale.y : command.cornerRadius * scale.y / FrameArt::kCornerShare;
    // Held to half of each side so that opposite borders don't overlap: 40 pixels in a 60 x 50
    // picture become 25.
    at.border = std::max(1, static_cast<int>(std::lround(std::min({border, at.width / 2.0f, at.height / 2.0f}))));
    return at;
}

void SdlRenderer::prepare(const DrawList& list, const Letterbox& box, Sizes sizes) {
    const Affine2 view = viewTransform(list, box);
    for (const DrawCommand& command : list.commands) {
        const ArtPlace at = artPlace(command, view * command.toWorld);
        if (!at.art || at.width < 1 || at.height < 1) continue;
        if (sizes == Sizes::Close && mArt.hasCloseSize(*at.art, at.width, at.height, at.border)) continue;
        mArt.prepare(*at.art, at.width, at.height, at.border);
    }
}

void SdlRenderer::preload(const std::vector<const Sprite*>& sprites, float scale, int maxSide) {
    mArt.clear();
    for (const Sprite* sprite : sprites) {
        if (!sprite) continue;
        const Vec2 pixels = sprite->size * scale;
        // Shrinks evenly to fit maxSide: 4000 x 1000 at scale 0.5 is 2000 x 500, and with maxSide
        // 1000 becomes 1000 x 250. The 1.0f keeps an empty sprite from dividing by 0.
        const float fit = std::min(1.0f, static_cast<float>(maxSide) / std::max({pixels.x, pixels.y, 1.0f}));
        mArt.prepare(*sprite, static_cast<int>(std::lround(pixels.x * fit)),
                     static_cast<int>(std::lround(pixels.y * fit)));
    }
}

// Puts viewCenter on the middle of the letter-boxed picture, at s / k output pixels a world unit,
// with y turned over. With k = 0.01 and s = 2 a unit is 200 pixels, and a point one unit above the
// centre lands 200 pixels higher up. k must not be 0.
Affine2 SdlRenderer::viewTransform(const DrawList& list, const Letterbox& box) {
    const float k = list.worldPerPixel(), s = box.scale();
    const Vec2 origin = box.toOutput(list.screenSize / 2);
    return {s / k, 0, 0, -s / k, origin.x - s * list.viewCenter.x / k, origin.y + s * list.viewCenter.y / k};
}

void SdlRenderer::draw(const DrawList& list, const Letterbox& box) {
    // Opaque fills, written without blending; the bars beside the picture only when there are any.
    SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_NONE);
    SDL_RenderSetClipRect(mRenderer, nullptr);
    const SDL_Rect viewport = toSdl(box.viewport());
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(mRenderer, &width, &height);
    if (viewport.x > 0 || viewport.y > 0 || viewport.w < width || viewport.h < height) {
        SDL_SetRenderDrawColor(mRenderer, 0, 0, 0, 255);
        SDL_RenderClear(mRenderer);
    }
    const SDL_Color clear = toSdl(list.clearColor);
    SDL_SetRenderDrawColor(mRenderer, clear.r, clear.g, clear.b, 255);
    SDL_RenderFillRect(mRenderer, &viewport);

    const Affine2 view = viewTransform(list, box);
    // SDL's clip was just lifted; without forgetting the remembered one, setClip() would take an
    // equal clip of the previous draw as still set.
    mClip = {};
    for (const DrawCommand& command : list.commands) {
        setClip(command, view, box);
        const Affine2 toOutput = view * command.toWorld;
        if (command.kind == DrawCommand::Kind::Text) {
            drawText(command, toOutput);
        } else if (const ArtPlace at = artPlace(command, toOutput); at.art) {
            drawArt(command, at, toOutput);
        } else {
            drawSolid(command, toOutput);
        }
    }
    flush();
    SDL_RenderSetClipRect(mRenderer, nullptr);
}

void SdlRenderer::setClip(const DrawCommand& command, const Affine2& view, const Letterbox& box) {
    Rect area = box.viewport();
    if (command.clipWorld) {
        // y turns over, so the corners are sorted again before they are cut to the viewport. An
        // area wholly outside comes out empty: from 300 to 400 against a viewport ending at 200
        // gives lo 300, hi 200, and so width 0.
        Vec2 a = view.apply(command.clipWorld->min()), b = view.apply(command.clipWorld->max());
        Vec2 lo{std::max(std::min(a.x, b.x), area.x), std::max(std::min(a.y, b.y), area.y)};
        Vec2 hi{std::min(std::max(a.x, b.x), area.x + area.width), std::min(std::max(a.y, b.y), area.y + area.height)};
        area = Rect::fromMinMax(lo, {std::max(lo.x, hi.x), std::max(lo.y, hi.y)});
    }
    const SDL_Rect clip = toSdl(area);
    // Equal clips return early, which lets shapes of several commands stay in one batch; a new
    // clip first draws those collected under the old.
    if (clip.x == mClip.x && clip.y == mClip.y && clip.w == mClip.w && clip.h == mClip.h) return;
    flush();
    mClip = clip;
    SDL_RenderSetClipRect(mRenderer, &mClip);
}

void SdlRenderer::drawArt(const DrawCommand& command, const ArtPlace& at, const Affine2& toOutput) {
    if (at.width < 1 || at.height < 1 || command.color.a <= 0) return;
    ArtTextures::Picture picture = mArt.find(*at.art, at.width, at.height, at.border);
    if (!picture.texture) {
        // Counts the pictures that were not made ready before drawing.
        ++mRasterisedWhileDrawing;
        picture = mArt.prepare(*at.art, at.width, at.height, at.border);
    }
    SDL_Texture* texture = picture.texture;
    if (!texture) return;
    flush();
    const SDL_Color tint = toSdl(command.color);
    // Opaque pictures are copied without blending: the same pixels, a plain copy for a software renderer.
    SDL_SetTextureBlendMode(texture, picture.opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (at.copied) {
        SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture, tint.a);
        copyFilled(command, texture, picture, at.place);
        return;
    }
    // The texture is shared and may keep the tint of an earlier copy. Here the vertices carry the
    // tint, so it is reset, or the two would multiply.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    addTexturedQuad(command, toOutput);
    SDL_RenderGeometry(mRenderer, texture, mArtVertices.data(), static_cast<int>(mArtVertices.size()),
                       mArtIndices.data(), static_cast<int>(mArtIndices.size()));
}

void SdlRenderer::copyFilled(const DrawCommand& command, SDL_Texture* texture, const ArtTextures::Picture& picture,
                             const SDL_Rect& place) {
    if (command.fillAmount >= 1) {
        // A picture a pixel off the place (a moving sprite's rounding) is copied at its own size: no stretching.
        SDL_Rect target = place;
        if (std::abs(picture.width - target.w) <= 1 && std::abs(picture.height - target.h) <= 1)
            target.w = picture.width, target.h = picture.height;
        SDL_RenderCopy(mRenderer, texture, nullptr, &target);
        return;
    }
    // The filled part: from the left, or from the bottom.
    SDL_Rect from{0, 0, picture.width, picture.height}, to = place;
    const float amount = std::max(command.fillAmount, 0.0f);
    if (command.fillMethod == FillMethod::Horizontal) {
        to.w = static_cast<int>(std::lround(place.w * amount));
        from.w = static_cast<int>(std::lround(picture.width * amount));
    } else {
        to.h = static_cast<int>(std::lround(place.h * amount));
        from.h = static_cast<int>(std::lround(picture.height * amount));
        // The bottom part is kept: at y = 100, height 80 and amount 0.25 the target is 20 high and
        // starts at 160.
        to.y += place.h - to.h;
        from.y = picture.height - from.h;
    }
    if (from.w > 0 && from.h > 0 && to.w > 0 && to.h > 0) SDL_RenderCopy(mRenderer, texture, &from, &to);
}

void SdlRenderer::addTexturedQuad(const DrawCommand& command, const Affine2& toOutput) {
    const SDL_Color tint = toSdl(command.color);
    const Rect& r = command.rect;
    mArtVertices.clear();
    mArtIndices.clear();
    for (const auto& piece : ShapeGeometry::clipToFill(kSquare, command.fillMethod, command.fillAmount)) {
        // Pieces share one vertex array, so each fan counts from its own first vertex; a lone
        // four-cornered piece gives (0, 1, 2) and (0, 2, 3).
        const int first = static_cast<int>(mArtVertices.size());
        // v is turned over because the unit square's y points up and the texture's down. flipX
        // mirrors the texture coordinate alone, so the filled side stays where it was.
        for (Vec2 u : piece)
            mArtVertices.push_back(vertex(toOutput.apply({r.x + u.x * r.width, r.y + u.y * r.height}), tint,
                                          {command.flipX ? 1 - u.x : u.x, 1 - u.y}));
        for (int i = first + 1; i + 1 < static_cast<int>(mArtVertices.size()); ++i)
            mArtIndices.insert(mArtIndices.end(), {first, i, i + 1});
    }
}

void SdlRenderer::drawSolid(const DrawCommand& command, const Affine2& toOutput) {
    const SDL_Color tint = toSdl(command.color);
    if (tint.a == 0) return;
    const Rect& r = command.rect;
    if (upright(toOutput) && command.fillAmount >= 1) {
        // The pixels the rectangle's two triangles would cover: from each edge's pixel to the next edge's.
        const Vec2 lowerLeft = toOutput.apply(r.min()), upperRight = toOutput.apply(r.max());
        const int left = static_cast<int>(std::floor(lowerLeft.x)), top = static_cast<int>(std::floor(upperRight.y));
        // Flooring both edges makes neighbours meet without gap or overlap: 10.3 to 20.7 fills
        // pixels 10 to 19, and a rectangle starting at 20.7 begins with 20.
        const SDL_Rect fill{left, top, static_cast<int>(std::floor(upperRight.x)) - left,
                            static_cast<int>(std::floor(lowerLeft.y)) - top};
        // Has to come before the blend mode is set, as flush() sets its own.
        flush();
        SDL_SetRenderDrawBlendMode(mRenderer, tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(mRenderer, tint.r, tint.g, tint.b, tint.a);
        SDL_RenderFillRect(mRenderer, &fill);
        return;
    }
    for (const auto& piece : ShapeGeometry::clipToFill(kSquare, command.fillMethod, command.fillAmount)) {
        mPlaced.clear();
        for (Vec2 u : piece) mPlaced.push_back(toOutput.apply({r.x + u.x * r.width, r.y + u.y * r.height}));
        addConvex(mPlaced, tint);
    }
}

void SdlRenderer::addConvex(const std::vector<Vec2>& polygon, SDL_Color color) {
    const SDL_BlendMode blend = color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    // One SDL_RenderGeometry call has one blend mode, so a change draws the batch first.
    if (blend != mBlend) {
        flush();
        mBlend = blend;
    }
    // A fan from corner 0: n corners give n - 2 triangles, fewer than three give none. It covers
    // the shape properly only when the polygon is convex.
    for (size_t i = 1; i + 1 < polygon.size(); ++i) {
        mVertices.push_back(vertex(polygon[0], color));
        mVertices.push_back(vertex(polygon[i], color));
        mVertices.push_back(vertex(polygon[i + 1], color));
    }
}

TextCache::Key SdlRenderer::textKey(const DrawCommand& command, Vec2 scale) {
    const Rect& r = command.rect;
    TextCache::Key key{command.text,
                       std::clamp(static_cast<int>(std::lround(command.fontSize * scale.y)), 1, kMaxFontPixels),
                       command.bold, command.wrap ? std::max(1, static_cast<int>(r.width * scale.x)) : 0,
                       alignmentOf(command.alignment).wrapped};
    // Tagged text has its colours drawn into the texture, so the base colour is part of the key.
    // Opacity is left out (0xFF), so a fade reuses one texture: red gives 0xFF0000FF at any alpha.
    if (RichText::mayHoldTags(command.text)) {
        const SDL_Color c = toSdl(command.color);
        key.baseColor = static_cast<std::uint32_t>(c.r) << 24 | static_cast<std::uint32_t>(c.g) << 16 |
                        static_cast<std::uint32_t>(c.b) << 8 | 0xFF;
    }
    return key;
}

Vec2 SdlRenderer::textTopLeft(const DrawCommand& command, Vec2 size) {
    const Alignment align = alignmentOf(command.alignment);
    const Rect& r = command.rect;
    // y points up, so the free height is taken off the top edge: a text 40 high in the middle of a
    // rectangle from 0 to 100 starts at 100 - 60 * 0.5 = 70. A text larger than its rectangle has
    // negative free space and sticks out.
    return {r.x + (r.width - size.x) * align.horizontal, r.y + r.height - (r.height - size.y) * align.vertical};
}

// Uses the same key and corner as drawText(), so it matches what is drawn without drawing it. The
// result is in the command's own space; ink is measured down from the top, which makes inkBottom
// the lower y.
std::optional<Rect> SdlRenderer::textInk(const DrawCommand& command, const Affine2& toOutput) {
    const Vec2 scale = toOutput.scale();
    if (command.text.empty() || scale.x <= 0 || scale.y <= 0) return std::nullopt;
    const std::optional<TextCache::Extent> e = mText.measure(textKey(command, scale));
    if (!e || !e->hasInk()) return std::nullopt;
    const Vec2 topLeft = textTopLeft(command, {e->width / scale.x, e->height / scale.y});
    return Rect::fromMinMax({topLeft.x + e->inkLeft / scale.x, topLeft.y - e->inkBottom / scale.y},
                            {topLeft.x + e->inkRight / scale.x, topLeft.y - e->inkTop / scale.y});
}

void SdlRenderer::drawText(const DrawCommand& command, const Affine2& toOutput) {
    const Vec2 scale = toOutput.scale();
    if (command.text.empty() || command.color.a <= 0 || scale.x <= 0 || scale.y <= 0) return;
    SDL_Color c = toSdl(command.color);
    // A text with colour tags holds its colours in the texture; the vertices only fade it.
    if (RichText::mayHoldTags(command.text)) c = {255, 255, 255, c.a};
    const TextCache::Texture* t = mText.get(textKey(command, scale));
    if (!t) return;
    const Vec2 size{t->width / scale.x, t->height / scale.y};
    const Vec2 topLeft = textTopLeft(command, size);
    const float left = topLeft.x, top = topLeft.y;
    flush();
    // Copied at the texture's own size from a whole pixel, so the glyphs aren't resampled.
    if (upright(toOutput)) {
        const Vec2 corner = toOutput.apply({left, top});
        const SDL_Rect place{static_cast<int>(std::floor(corner.x)), static_cast<int>(std::floor(corner.y)), t->width,
                             t->height};
        SDL_SetTextureColorMod(t->texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(t->texture, c.a);
        SDL_RenderCopy(mRenderer, t->texture, nullptr, &place);
        return;
    }
    SDL_SetTextureColorMod(t->texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(t->texture, 255);
    const SDL_Vertex quad[] = {vertex(toOutput.apply({left, top}), c, {0, 0}),
                               vertex(toOutput.apply({left + size.x, top}), c, {1, 0}),
                               vertex(toOutput.apply({left + size.x, top - size.y}), c, {1, 1}),
                               vertex(toOutput.apply({left, top - size.y}), c, {0, 1})};
    const int indices[] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(mRenderer, t->texture, quad, 4, indices, 6);
}

void SdlRenderer::flush() {
    if (mVertices.empty()) return;
    // The mode is set at drawing time because drawSolid() changes the renderer's draw blend mode
    // between batches.
    SDL_SetRenderDrawBlendMode(mRenderer, mBlend);
    SDL_RenderGeometry(mRenderer, nullptr, mVertices.data(), static_cast<int>(mVertices.size()), nullptr, 0);
    mVertices.clear();
}

}  // namespace gb

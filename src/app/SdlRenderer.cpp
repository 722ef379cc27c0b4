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

SDL_Color toSdl(Color c) {
    auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

SDL_Vertex vertex(Vec2 p, SDL_Color color, Vec2 uv = {}) {
    return {{p.x, p.y}, color, {uv.x, uv.y}};
}

SDL_Rect toSdl(const Rect& r) {
    int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
    int x1 = static_cast<int>(std::ceil(r.x + r.width)), y1 = static_cast<int>(std::ceil(r.y + r.height));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Segments for an ellipse about `pixels` across on screen.
int segmentsFor(float pixels) {
    return std::clamp(static_cast<int>(pixels / 3), 12, 96);
}

// Neither turned nor mirrored on the way to the output, up to far below a pixel: pictures are copied as they are.
bool upright(const Affine2& toOutput) {
    constexpr float kTurn = 1e-4f;  // radians
    return toOutput.a > 0 && toOutput.d < 0 && std::fabs(toOutput.b) <= kTurn * toOutput.a &&
           std::fabs(toOutput.c) <= -kTurn * toOutput.d;
}

struct Alignment {
    float horizontal;  // 0 left, 0.5 centre, 1 right
    float vertical;    // 0 top, 0.5 middle, 1 bottom
    int wrapped;       // TTF_WRAPPED_ALIGN_*
};

Alignment alignmentOf(TextAlignment a) {
    const int index = static_cast<int>(a);
    const float h = (index % 3) * 0.5f, v = (index / 3) * 0.5f;
    const int wrapped[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER, TTF_WRAPPED_ALIGN_RIGHT};
    return {h, v, wrapped[index % 3]};
}

bool hasArt(const DrawCommand& command) {
    return command.kind == DrawCommand::Kind::Sprite && command.sprite && !command.sprite->file.empty();
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer)
    : mRenderer(renderer), mText(renderer), mSprites(renderer), mArt(renderer) {}

SDL_Rect SdlRenderer::placeOf(const DrawCommand& command, const Affine2& toOutput) {
    const Vec2 lowerLeft = toOutput.apply(command.rect.min()), upperRight = toOutput.apply(command.rect.max());
    return {static_cast<int>(std::floor(lowerLeft.x)), static_cast<int>(std::floor(upperRight.y)),
            static_cast<int>(std::lround(upperRight.x - lowerLeft.x)),
            static_cast<int>(std::lround(lowerLeft.y - upperRight.y))};
}

void SdlRenderer::prepare(const DrawList& list, const Letterbox& box) {
    const Affine2 view = viewTransform(list, box);
    for (const DrawCommand& command : list.commands) {
        if (!hasArt(command)) continue;
        const Affine2 toOutput = view * command.toWorld;
        const Vec2 pixels = toOutput.scale().scaled(command.rect.size());
        if (upright(toOutput)) {
            const SDL_Rect place = placeOf(command, toOutput);
            mArt.prepare(*command.sprite, place.w, place.h);
        } else {
            mArt.prepare(*command.sprite, static_cast<int>(std::lround(pixels.x)),
                         static_cast<int>(std::lround(pixels.y)));
        }
    }
}

void SdlRenderer::preload(const std::vector<const Sprite*>& sprites, float scale, int maxSide) {
    mArt.clear();
    for (const Sprite* sprite : sprites) {
        if (!sprite || sprite->file.empty()) continue;
        const Vec2 pixels = sprite->size * scale;
        const float fit = std::min(1.0f, static_cast<float>(maxSide) / std::max({pixels.x, pixels.y, 1.0f}));
        mArt.prepare(*sprite, static_cast<int>(std::lround(pixels.x * fit)),
                     static_cast<int>(std::lround(pixels.y * fit)));
    }
}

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
    mClip = {};
    for (const DrawCommand& command : list.commands) {
        setClip(command, view, box);
        const Affine2 toOutput = view * command.toWorld;
        if (command.kind == DrawCommand::Kind::Text)
            drawText(command, toOutput);
        else
            addShapes(command, toOutput);
    }
    flush();
    SDL_RenderSetClipRect(mRenderer, nullptr);
}

void SdlRenderer::setClip(const DrawCommand& command, const Affine2& view, const Letterbox& box) {
    Rect area = box.viewport();
    if (command.clipWorld) {
        Vec2 a = view.apply(command.clipWorld->min()), b = view.apply(command.clipWorld->max());
        Vec2 lo{std::max(std::min(a.x, b.x), area.x), std::max(std::min(a.y, b.y), area.y)};
        Vec2 hi{std::min(std::max(a.x, b.x), area.x + area.width), std::min(std::max(a.y, b.y), area.y + area.height)};
        area = Rect::fromMinMax(lo, {std::max(lo.x, hi.x), std::max(lo.y, hi.y)});
    }
    const SDL_Rect clip = toSdl(area);
    if (clip.x == mClip.x && clip.y == mClip.y && clip.w == mClip.w && clip.h == mClip.h) return;
    flush();
    mClip = clip;
    SDL_RenderSetClipRect(mRenderer, &mClip);
}

void SdlRenderer::addShapes(const DrawCommand& command, const Affine2& toOutput) {
    if (hasArt(command))
        drawArt(command, toOutput);
    else if (!drawCached(command, toOutput))
        addTriangles(command, toOutput);
}

void SdlRenderer::drawArt(const DrawCommand& command, const Affine2& toOutput) {
    const bool copied = upright(toOutput) && !command.flipX && command.fillAmount >= 1;
    const SDL_Rect place = placeOf(command, toOutput);
    const Vec2 pixels = toOutput.scale().scaled(command.rect.size());
    const int width = copied ? place.w : static_cast<int>(std::lround(pixels.x));
    const int height = copied ? place.h : static_cast<int>(std::lround(pixels.y));
    if (width < 1 || height < 1 || command.color.a <= 0) return;
    ArtTextures::Picture picture = mArt.find(*command.sprite, width, height);
    if (!picture.texture) {
        ++mRasterisedWhileDrawing;
        picture = mArt.prepare(*command.sprite, width, height);
    }
    SDL_Texture* texture = picture.texture;
    if (!texture) return;
    flush();
    const SDL_Color tint = toSdl(command.color);
    // Opaque pictures are copied without blending: the same pixels, a plain copy for a software renderer.
    SDL_SetTextureBlendMode(texture, picture.opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (copied) {
        SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture, tint.a);
        // A picture a pixel off the place (a moving sprite's rounding) is copied at its own size: no stretching.
        SDL_Rect target = place;
        if (std::abs(picture.width - place.w) <= 1 && std::abs(picture.height - place.h) <= 1)
            target.w = picture.width, target.h = picture.height;
        SDL_RenderCopy(mRenderer, texture, nullptr, &target);
        return;
    }
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    static const ShapeGeometry::Polygon kSquare{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const Rect& r = command.rect;
    for (const auto& piece : ShapeGeometry::clipToFill(kSquare, command.fillMethod, command.fillAmount)) {
        mArtVertices.clear();
        for (Vec2 u : piece)
            mArtVertices.push_back(vertex(toOutput.apply({r.x + u.x * r.width, r.y + u.y * r.height}), tint,
                                          {command.flipX ? 1 - u.x : u.x, 1 - u.y}));
        mArtIndices.clear();
        for (int i = 1; i + 1 < static_cast<int>(mArtVertices.size()); ++i)
            mArtIndices.insert(mArtIndices.end(), {0, i, i + 1});
        SDL_RenderGeometry(mRenderer, texture, mArtVertices.data(), static_cast<int>(mArtVertices.size()),
                           mArtIndices.data(), static_cast<int>(mArtIndices.size()));
    }
}

bool SdlRenderer::drawCached(const DrawCommand& command, const Affine2& toOutput) {
    if (!upright(toOutput) || command.fillAmount < 1) return false;
    const Rect& r = command.rect;
    const Vec2 lowerLeft = toOutput.apply(r.min()), upperRight = toOutput.apply(r.max());
    const SDL_Color tint = toSdl(command.color);
    if (!command.sprite && command.cornerRadius <= 0) {
        // The pixels the rectangle's two triangles would cover: from each edge's pixel to the next edge's.
        const int left = static_cast<int>(std::floor(lowerLeft.x)), top = static_cast<int>(std::floor(upperRight.y));
        const SDL_Rect fill{left, top, static_cast<int>(std::floor(upperRight.x)) - left,
                            static_cast<int>(std::floor(lowerLeft.y)) - top};
        flush();
        SDL_SetRenderDrawBlendMode(mRenderer, tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(mRenderer, tint.r, tint.g, tint.b, tint.a);
        SDL_RenderFillRect(mRenderer, &fill);
        return true;
    }
    // At the whole pixel of its corner, as the renderer places vertices: within a pixel of the shapes themselves.
    const SDL_Rect place{static_cast<int>(std::floor(lowerLeft.x)), static_cast<int>(std::floor(upperRight.y)),
                         static_cast<int>(std::lround(upperRight.x - lowerLeft.x)),
                         static_cast<int>(std::lround(lowerLeft.y - upperRight.y))};
    if (place.w < 1 || place.h < 1) return false;
    flush();
    // A solid rectangle fades as a whole; each shape of a faded sprite shows the ones below it.
    const Uint8 fade = command.sprite ? 255 : tint.a;
    const Uint8 drawnAlpha = command.sprite ? tint.a : 255;
    const std::uint32_t drawnTint = tint.r << 24 | tint.g << 16 | tint.b << 8 | drawnAlpha;
    const SpriteCache::Key key{.sprite = command.sprite,
                               .width = place.w,
                               .height = place.h,
                               .cornerRadius = command.sprite ? 0 : command.cornerRadius * toOutput.a,
                               .flipX = command.flipX,
                               .tint = drawnTint};
    const SpriteCache::Picture* picture = mSprites.get(key, [&] {
        DrawCommand drawn = command;
        drawn.color.a = drawnAlpha / 255.0f;
        // Nudged off the pixel edges, so rounding errors cannot drop the last row or column.
        constexpr float kNudge = 1e-3f;
        const float sx = static_cast<float>(place.w) / r.width, sy = static_cast<float>(place.h) / r.height;
        addTriangles(drawn, {sx, 0, 0, -sy, kNudge - r.x * sx, kNudge + place.h + r.y * sy});
        flush();
    });
    if (!picture) return false;
    SDL_SetTextureAlphaMod(picture->texture, fade);
    // Opaque pictures are copied without blending: the same pixels, a plain copy for a software renderer.
    SDL_SetTextureBlendMode(picture->texture,
                            picture->opaque && fade == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(mRenderer, picture->texture, nullptr, &place);
    return true;
}

void SdlRenderer::addTriangles(const DrawCommand& command, const Affine2& toOutput) {
    const Vec2 localSize = command.rect.size();
    const Vec2 pixels = toOutput.scale().scaled(localSize);
    const int segments = segmentsFor(std::max(pixels.x, pixels.y));
    if (!command.sprite) {
        const float r = command.cornerRadius;
        const Vec2 radius{localSize.x != 0 ? r / localSize.x : 0, localSize.y != 0 ? r / localSize.y : 0};
        addPolygon(ShapeGeometry::roundRect({0, 0, 1, 1}, radius, std::max(2, segments / 4)), command, toOutput,
                   command.color);
        return;
    }
    for (const SpriteShape& shape : command.sprite->shapes)
        addPolygon(ShapeGeometry::outline(shape, localSize, segments), command, toOutput, shape.color * command.color);
}

void SdlRenderer::addPolygon(const std::vector<Vec2>& unitPolygon, const DrawCommand& command, const Affine2& toOutput,
                             Color color) {
    if (color.a <= 0 || unitPolygon.size() < 3) return;
    const SDL_Color c = toSdl(color);
    const auto& polygon = command.flipX ? ShapeGeometry::flippedX(unitPolygon) : unitPolygon;
    const Rect& r = command.rect;
    for (const auto& piece : ShapeGeometry::clipToFill(polygon, command.fillMethod, command.fillAmount)) {
        mPlaced.clear();
        for (Vec2 u : piece) mPlaced.push_back(toOutput.apply({r.x + u.x * r.width, r.y + u.y * r.height}));
        addConvex(mPlaced, c);
    }
}

void SdlRenderer::addConvex(const std::vector<Vec2>& polygon, SDL_Color color) {
    const SDL_BlendMode blend = color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (blend != mBlend) {
        flush();
        mBlend = blend;
    }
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
    return {r.x + (r.width - size.x) * align.horizontal, r.y + r.height - (r.height - size.y) * align.vertical};
}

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
    SDL_SetRenderDrawBlendMode(mRenderer, mBlend);
    SDL_RenderGeometry(mRenderer, nullptr, mVertices.data(), static_cast<int>(mVertices.size()), nullptr, 0);
    mVertices.clear();
}

}  // namespace gb

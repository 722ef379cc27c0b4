#include "app/SdlRenderer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "app/ShapeGeometry.h"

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

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : mRenderer(renderer), mText(renderer) {}

Affine2 SdlRenderer::viewTransform(const DrawList& list, const Letterbox& box) {
    const float k = list.worldPerPixel(), s = box.scale();
    const Vec2 origin = box.toOutput(list.screenSize / 2);
    return {s / k, 0, 0, -s / k, origin.x - s * list.viewCenter.x / k, origin.y + s * list.viewCenter.y / k};
}

void SdlRenderer::draw(const DrawList& list, const Letterbox& box) {
    SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(mRenderer, nullptr);
    SDL_SetRenderDrawColor(mRenderer, 0, 0, 0, 255);
    SDL_RenderClear(mRenderer);
    const SDL_Color clear = toSdl(list.clearColor);
    const SDL_Rect viewport = toSdl(box.viewport());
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
        auto place = [&](Vec2 u) { return toOutput.apply({r.x + u.x * r.width, r.y + u.y * r.height}); };
        const Vec2 first = place(piece[0]);
        for (size_t i = 1; i + 1 < piece.size(); ++i) {
            mVertices.push_back(vertex(first, c));
            mVertices.push_back(vertex(place(piece[i]), c));
            mVertices.push_back(vertex(place(piece[i + 1]), c));
        }
    }
}

TextCache::Key SdlRenderer::textKey(const DrawCommand& command, Vec2 scale) {
    const Rect& r = command.rect;
    return {command.text, std::clamp(static_cast<int>(std::lround(command.fontSize * scale.y)), 1, kMaxFontPixels),
            command.bold, command.wrap ? std::max(1, static_cast<int>(r.width * scale.x)) : 0,
            alignmentOf(command.alignment).wrapped};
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
    const TextCache::Texture* t = mText.get(textKey(command, scale));
    if (!t) return;
    const Vec2 size{t->width / scale.x, t->height / scale.y};
    const Vec2 topLeft = textTopLeft(command, size);
    const float left = topLeft.x, top = topLeft.y;
    const SDL_Color c = toSdl(command.color);
    const SDL_Vertex quad[] = {vertex(toOutput.apply({left, top}), c, {0, 0}),
                               vertex(toOutput.apply({left + size.x, top}), c, {1, 0}),
                               vertex(toOutput.apply({left + size.x, top - size.y}), c, {1, 1}),
                               vertex(toOutput.apply({left, top - size.y}), c, {0, 1})};
    const int indices[] = {0, 1, 2, 0, 2, 3};
    flush();
    SDL_RenderGeometry(mRenderer, t->texture, quad, 4, indices, 6);
}

void SdlRenderer::flush() {
    if (mVertices.empty()) return;
    SDL_RenderGeometry(mRenderer, nullptr, mVertices.data(), static_cast<int>(mVertices.size()), nullptr, 0);
    mVertices.clear();
}

}  // namespace gb

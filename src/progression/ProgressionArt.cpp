/*
 * Draws the progression icons from shapes and looks them up by atlas and sprite name. The lookups
 * go to the current engine's resources, so registerAtlases has to have run on those first.
 */
#include "progression/ProgressionArt.h"

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "road/GunArt.h"

namespace gb {
namespace {

using Kind = SpriteShape::Kind;

}  // namespace

void ProgressionArt::registerAtlases(Resources& resources) {
    GunArt::registerAtlas(resources);
    resources.registerAtlas(kMoneyAtlas, [] {
        SpriteAtlas atlas;
        atlas.add({"Coin", {80, 80}, {SpriteShape::of(Kind::Ellipse, {0, 0, 1, 1}, Color::hex(0xFFB627))}});
        // Points are fractions of the sprite's size with y upwards: in 80 x 80, {0.5, 0} is the
        // lower tip at (40, 0) and {1, 0.6} the right corner at (80, 48).
        SpriteShape gem{Kind::Polygon, {}, 0, {{0.5f, 0}, {1, 0.6f}, {0.5f, 1}, {0, 0.6f}}, Color::hex(0x4CC9F0)};
        atlas.add({"Diamond", {80, 80}, {gem}});
        const Color red = Color::hex(0xE63946);
        // The triangle is the heart's lower point; the two ellipses above it overlap between x
        // 0.46 and 0.54.
        SpriteShape point{Kind::Polygon, {}, 0, {{0.5f, 0.05f}, {0.97f, 0.5f}, {0.03f, 0.5f}}, red};
        atlas.add({"Life",
                   {80, 80},
                   {SpriteShape::of(Kind::Ellipse, {0, 0.38f, 0.54f, 0.54f}, red),
                    SpriteShape::of(Kind::Ellipse, {0.46f, 0.38f, 0.54f, 0.54f}, red), point}});
        return atlas;
    });
    resources.registerAtlas(kBadgeAtlas, [] {
        SpriteAtlas atlas;
        // The dark face is inset by 0.03 * 190 = 5.7 and 0.08 * 76 = 6.08, which leaves a rim of
        // about 6 on each side.
        atlas.add({"Rim",
                   {190, 76},
                   {SpriteShape::of(Kind::RoundRect, {0, 0, 1, 1}, Color::white(), 0.5f),
                    SpriteShape::of(Kind::RoundRect, {0.03f, 0.08f, 0.94f, 0.84f}, Color::hex(0x1F2A3A), 0.5f)}});
        return atlas;
    });
}

const Sprite* ProgressionArt::MoneySprite(bool diamond) {
    return Engine::current().resources().sprite(kMoneyAtlas, diamond ? "Diamond" : "Coin");
}

const Sprite* ProgressionArt::LifeSprite() {
    return Engine::current().resources().sprite(kMoneyAtlas, "Life");
}

const Sprite* ProgressionArt::BadgeSprite() {
    return Engine::current().resources().sprite(kBadgeAtlas, "Rim");
}

}  // namespace gb

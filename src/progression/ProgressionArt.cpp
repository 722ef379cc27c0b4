#include "progression/ProgressionArt.h"

#include "engine/Engine.h"
#include "engine/Resources.h"

namespace gb {
namespace {

using Kind = SpriteShape::Kind;

Sprite gunGround(int tier) {
    const Color rim[] = {Color::hex(0x6B7A90), Color::hex(0x3B82F6), Color::hex(0xFFB627)};
    return {"GunGround" + std::to_string(tier),
            {120, 120},
            {SpriteShape::of(Kind::Ellipse, {0.05f, 0.05f, 0.9f, 0.9f}, rim[tier - 1]),
             SpriteShape::of(Kind::Ellipse, {0.2f, 0.2f, 0.6f, 0.6f}, Color::hex(0x2E3440))}};
}

Sprite gun(int lv) {
    // One more barrel every fourth level; longer barrels within a tier.
    const int barrels = (lv - 1) / 4 + 1;
    const float length = 0.45f + 0.05f * static_cast<float>((lv - 1) % 4);
    Sprite sprite{"Gun001LV" + std::to_string(lv), {120, 120}, {}};
    sprite.shapes.push_back(SpriteShape::of(Kind::RoundRect, {0.3f, 0.15f, 0.4f, 0.4f}, Color::hex(0x9CA3AF), 0.3f));
    for (int b = 0; b < barrels; ++b) {
        const float x = 0.5f - 0.07f * static_cast<float>(barrels) + 0.14f * static_cast<float>(b);
        sprite.shapes.push_back(
            SpriteShape::of(Kind::Rect, {x, 0.5f, 0.1f, length * 0.9f - 0.05f}, Color::hex(0xD1D5DB)));
    }
    return sprite;
}

}  // namespace

void ProgressionArt::registerAtlases(Resources& resources) {
    resources.registerAtlas(kGunAtlas, [] {
        SpriteAtlas atlas;
        for (int tier = 1; tier <= 3; ++tier) atlas.add(gunGround(tier));
        for (int lv = 1; lv <= 12; ++lv) atlas.add(gun(lv));
        return atlas;
    });
    resources.registerAtlas(kMoneyAtlas, [] {
        SpriteAtlas atlas;
        atlas.add({"Coin", {80, 80}, {SpriteShape::of(Kind::Ellipse, {0, 0, 1, 1}, Color::hex(0xFFB627))}});
        SpriteShape gem{Kind::Polygon, {}, 0, {{0.5f, 0}, {1, 0.6f}, {0.5f, 1}, {0, 0.6f}}, Color::hex(0x4CC9F0)};
        atlas.add({"Diamond", {80, 80}, {gem}});
        return atlas;
    });
}

const Sprite* ProgressionArt::MoneySprite(bool diamond) {
    return Engine::current().resources().sprite(kMoneyAtlas, diamond ? "Diamond" : "Coin");
}

}  // namespace gb

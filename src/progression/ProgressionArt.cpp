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
        SpriteShape gem{Kind::Polygon, {}, 0, {{0.5f, 0}, {1, 0.6f}, {0.5f, 1}, {0, 0.6f}}, Color::hex(0x4CC9F0)};
        atlas.add({"Diamond", {80, 80}, {gem}});
        return atlas;
    });
}

const Sprite* ProgressionArt::MoneySprite(bool diamond) {
    return Engine::current().resources().sprite(kMoneyAtlas, diamond ? "Diamond" : "Coin");
}

}  // namespace gb

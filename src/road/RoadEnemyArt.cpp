#include "road/RoadEnemyArt.h"

#include <array>
#include <cstdint>

#include "engine/Engine.h"
#include "engine/Resources.h"

namespace gb {

namespace {

using Kind = SpriteShape::Kind;

constexpr std::array<std::uint32_t, 9> kCarBodies = {0x6C757D, 0xC0392B, 0x2C3E50, 0x8E44AD, 0xF1C40F,
                                                     0xE84393, 0xD35400, 0x16A085, 0x34495E};

// An enemy car seen from above, nose at the bottom; armed cars carry a turret.
Sprite enemyCar(int index) {
    const Color body = Color::hex(kCarBodies[static_cast<size_t>(index)]);
    const Color tyre = Color::hex(0x111114), glass = Color::hex(0x5D6D7E), lamp = Color::hex(0xFF5252);
    Sprite car{"AI" + std::to_string(index + 1), {200, 320}, {}};
    for (float y : {0.12f, 0.66f}) {
        car.shapes.push_back(SpriteShape::of(Kind::RoundRect, {0.05f, y, 0.17f, 0.2f}, tyre));
        car.shapes.push_back(SpriteShape::of(Kind::RoundRect, {0.78f, y, 0.17f, 0.2f}, tyre));
    }
    car.shapes.push_back(SpriteShape::of(Kind::RoundRect, {0.13f, 0.02f, 0.74f, 0.96f}, body.scaled(0.6f), 0.3f));
    car.shapes.push_back(SpriteShape::of(Kind::RoundRect, {0.17f, 0.05f, 0.66f, 0.9f}, body, 0.3f));
    car.shapes.push_back(SpriteShape::of(Kind::RoundRect, {0.25f, 0.26f, 0.5f, 0.16f}, glass, 0.3f));
    car.shapes.push_back(SpriteShape::of(Kind::RoundRect, {0.27f, 0.72f, 0.46f, 0.1f}, glass, 0.3f));
    car.shapes.push_back(SpriteShape::of(Kind::Ellipse, {0.2f, 0.03f, 0.14f, 0.06f}, lamp));
    car.shapes.push_back(SpriteShape::of(Kind::Ellipse, {0.66f, 0.03f, 0.14f, 0.06f}, lamp));
    // Spikes on the bumper, one more for every third kind.
    for (int s = 0; s <= index / 3; ++s) {
        const float x = 0.4f + 0.1f * static_cast<float>(s) - 0.05f * static_cast<float>(index / 3);
        car.shapes.push_back(SpriteShape::polygon({{x, 0.0f}, {x + 0.1f, 0.1f}, {x - 0.1f, 0.1f}}, body.scaled(0.4f)));
    }
    return car;
}

Sprite boss(const std::string& name, Color body, float width) {
    const float x = (1 - width) / 2;
    return {name,
            {500, 400},
            {SpriteShape::of(Kind::RoundRect, {x, 0.1f, width, 0.8f}, body.scaled(0.5f), 0.25f),
             SpriteShape::of(Kind::RoundRect, {x + 0.03f, 0.14f, width - 0.06f, 0.72f}, body, 0.25f),
             SpriteShape::of(Kind::Ellipse, {0.35f, 0.3f, 0.3f, 0.36f}, Color::hex(0x222831)),
             SpriteShape::of(Kind::Ellipse, {0.42f, 0.38f, 0.16f, 0.2f}, Color::hex(0xFF2E63)),
             SpriteShape::of(Kind::RoundRect, {0.2f, 0.0f, 0.1f, 0.3f}, Color::hex(0x393E46), 0.4f),
             SpriteShape::of(Kind::RoundRect, {0.7f, 0.0f, 0.1f, 0.3f}, Color::hex(0x393E46), 0.4f)}};
}

Sprite star(const std::string& name, Color color) {
    return {
        name,
        {120, 120},
        {SpriteShape::polygon({{0.5f, 1.0f}, {0.62f, 0.62f}, {0.38f, 0.62f}}, color),
         SpriteShape::polygon({{0.0f, 0.62f}, {0.38f, 0.62f}, {0.32f, 0.4f}}, color),
         SpriteShape::polygon({{1.0f, 0.62f}, {0.68f, 0.4f}, {0.62f, 0.62f}}, color),
         SpriteShape::polygon({{0.18f, 0.0f}, {0.5f, 0.25f}, {0.32f, 0.4f}}, color),
         SpriteShape::polygon({{0.82f, 0.0f}, {0.68f, 0.4f}, {0.5f, 0.25f}}, color),
         SpriteShape::polygon({{0.38f, 0.62f}, {0.32f, 0.4f}, {0.5f, 0.25f}, {0.68f, 0.4f}, {0.62f, 0.62f}}, color)}};
}

SpriteAtlas build() {
    SpriteAtlas atlas;
    for (int i = 0; i < static_cast<int>(kCarBodies.size()); ++i) atlas.add(enemyCar(i));
    atlas.add(boss("Boss", Color::hex(0x7B2CBF), 0.96f));
    atlas.add(boss("MiniBoss", Color::hex(0xB5179E), 0.7f));
    atlas.add({"Missile",
               {160, 160},
               {SpriteShape::of(Kind::Ellipse, {0.1f, 0.1f, 0.8f, 0.8f}, Color::hex(0x495057)),
                SpriteShape::of(Kind::RoundRect, {0.4f, 0.2f, 0.2f, 0.6f}, Color::hex(0xADB5BD), 0.5f)}});
    atlas.add({"Warning",
               {160, 140},
               {SpriteShape::polygon({{0.5f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}}, Color::hex(0xFFD60A)),
                SpriteShape::of(Kind::RoundRect, {0.45f, 0.35f, 0.1f, 0.4f}, Color::hex(0x212529), 0.4f),
                SpriteShape::of(Kind::Ellipse, {0.45f, 0.15f, 0.1f, 0.1f}, Color::hex(0x212529))}});
    atlas.add({"Obstacle",
               {300, 120},
               {SpriteShape::of(Kind::RoundRect, {0, 0, 1, 1}, Color::hex(0xF8F9FA), 0.2f),
                SpriteShape::polygon({{0.1f, 0}, {0.3f, 0}, {0.2f, 1}, {0.0f, 1}}, Color::hex(0xE63946)),
                SpriteShape::polygon({{0.5f, 0}, {0.7f, 0}, {0.6f, 1}, {0.4f, 1}}, Color::hex(0xE63946))}});
    atlas.add({"Obstacle 1",
               {160, 160},
               {SpriteShape::of(Kind::Ellipse, {0.05f, 0.05f, 0.9f, 0.9f}, Color::hex(0xF77F00)),
                SpriteShape::of(Kind::Ellipse, {0.3f, 0.3f, 0.4f, 0.4f}, Color::hex(0xFCBF49))}});
    atlas.add({"BossBullet", {40, 40}, {SpriteShape::of(Kind::Ellipse, {0, 0, 1, 1}, Color::hex(0xFF006E))}});
    atlas.add({"OilBlast",
               {300, 300},
               {SpriteShape::of(Kind::Ellipse, {0, 0, 1, 1}, Color::hex(0xFF7B00, 0.8f)),
                SpriteShape::of(Kind::Ellipse, {0.25f, 0.25f, 0.5f, 0.5f}, Color::hex(0xFFEA00))}});
    atlas.add({"BloodBack", {200, 24}, {SpriteShape::of(Kind::Rect, {0, 0, 1, 1}, Color::hex(0x212529))}});
    atlas.add({"BloodFill", {200, 24}, {SpriteShape::of(Kind::Rect, {0, 0, 1, 1}, Color::hex(0xE63946))}});
    atlas.add(star("StarOn", Color::hex(0xFFD60A)));
    atlas.add(star("StarOff", Color::hex(0x4A5568)));
    return atlas;
}

}  // namespace

void RoadEnemyArt::registerAtlas(Resources& resources) {
    resources.registerAtlas(kAtlas, build);
}

const Sprite* RoadEnemyArt::sprite(const std::string& name) {
    return Engine::current().resources().sprite(kAtlas, name);
}

}  // namespace gb

/*
 * Builds the battle strip's pictures in code, as lists of coloured shapes, and registers them in
 * two atlases. Each builder returns a Sprite by value, with shape positions and sizes given as
 * fractions of the sprite's size, so changing the size alone rescales the picture. The order of
 * the shapes matters: larger ones are added first and the details that belong on top of them
 * later. registerAtlases passes functions that call these builders and fill an atlas.
 */
#include "merge/TafangBattleArt.h"

#include <string>

#include "engine/Resources.h"
#include "engine/SpriteAtlas.h"

namespace gb {
namespace {

constexpr Color kTyre = Color::hex(0x1C1C22);
constexpr Color kGlass = Color::hex(0x9FD8F0);

// Adds a left and a right wheel at two heights. The left ones span x 0.08 to 0.22 and the right
// ones 0.78 to 0.92, mirrored about the middle. Callers add them before the body, which overlaps
// their inner edges.
void addWheels(Sprite& s) {
    for (float y : {0.14f, 0.66f}) {
        s.shapes.push_back(SpriteShape::roundRect({0.08f, y, 0.14f, 0.2f}, 0.3f, kTyre));
        s.shapes.push_back(SpriteShape::roundRect({0.78f, y, 0.14f, 0.2f}, 0.3f, kTyre));
    }
}

}  // namespace

// Three raider cars: a red pickup, a purple coupe with a spoiler and a dark armoured truck; the nose points
// down (low y) towards the player's cars.
Sprite TafangBattleArt::enemy(int kind) {
    static constexpr Color bodies[] = {Color::hex(0xD84315), Color::hex(0x8E24AA), Color::hex(0x455A64)};
    // Kinds count from 1: kind 1 takes index 0 and kind 3 index 2. The remainder wraps 4 back to
    // index 0, but kind must be at least 1, as 0 would give index -1.
    const Color body = bodies[(kind - 1) % 3];
    Sprite s;
    s.name = "AI" + std::to_string(kind);
    s.size = {140, 160};
    addWheels(s);
    switch (kind) {
        case 1:
            s.shapes.push_back(SpriteShape::roundRect({0.2f, 0.05f, 0.6f, 0.9f}, 0.2f, body));
            s.shapes.push_back(SpriteShape::rect({0.26f, 0.55f, 0.48f, 0.32f}, Color::hex(0x5D1F0A)));
            break;
        case 2:
            s.shapes.push_back(SpriteShape::polygon(
                {{0.5f, 0.02f}, {0.8f, 0.2f}, {0.78f, 0.92f}, {0.22f, 0.92f}, {0.2f, 0.2f}}, body));
            s.shapes.push_back(SpriteShape::rect({0.14f, 0.86f, 0.72f, 0.08f}, Color::hex(0x4A148C)));
            break;
        default:
            s.shapes.push_back(SpriteShape::roundRect({0.16f, 0.04f, 0.68f, 0.92f}, 0.06f, body));
            s.shapes.push_back(SpriteShape::rect({0.22f, 0.5f, 0.56f, 0.06f}, Color::hex(0xFFB300)));
            s.shapes.push_back(SpriteShape::rect({0.22f, 0.62f, 0.56f, 0.06f}, Color::hex(0xFFB300)));
            break;
    }
    // Added after the body for all three kinds, at y 0.18 to 0.36, which is the nose end of the
    // car.
    s.shapes.push_back(SpriteShape::roundRect({0.3f, 0.18f, 0.4f, 0.18f}, 0.3f, kGlass));
    return s;
}

// A tanker: cab at the nose, a long silver tank with a red hazard band.
Sprite TafangBattleArt::oilTanker() {
    Sprite s;
    s.name = "Tafang_Oil";
    s.size = {140, 200};
    addWheels(s);
    s.shapes.push_back(SpriteShape::roundRect({0.22f, 0.02f, 0.56f, 0.26f}, 0.2f, Color::hex(0xF9A825)));
    s.shapes.push_back(SpriteShape::roundRect({0.3f, 0.06f, 0.4f, 0.1f}, 0.3f, kGlass));
    s.shapes.push_back(SpriteShape::roundRect({0.16f, 0.3f, 0.68f, 0.68f}, 0.4f, Color::hex(0xB0BEC5)));
    s.shapes.push_back(SpriteShape::rect({0.16f, 0.58f, 0.68f, 0.08f}, Color::hex(0xE53935)));
    return s;
}

// Points the opposite way to the enemy cars: the red tip is at y 1.0, while the fins and the
// orange flame sit at the low end.
Sprite TafangBattleArt::missile() {
    Sprite s;
    s.name = "TafangMissile";
    s.size = {40, 110};
    s.shapes.push_back(
        SpriteShape::polygon({{0.1f, 0.05f}, {0.9f, 0.05f}, {0.7f, 0.3f}, {0.3f, 0.3f}}, Color::hex(0x607D8B)));
    s.shapes.push_back(SpriteShape::roundRect({0.3f, 0.1f, 0.4f, 0.72f}, 0.4f, Color::hex(0xECEFF1)));
    s.shapes.push_back(SpriteShape::polygon({{0.3f, 0.8f}, {0.7f, 0.8f}, {0.5f, 1.0f}}, Color::hex(0xE53935)));
    s.shapes.push_back(SpriteShape::ellipse({0.35f, 0.0f, 0.3f, 0.12f}, Color::hex(0xFFA000)));
    return s;
}

// Three ellipses share the centre 0.5 (0.18 + 0.64 / 2 and 0.36 + 0.28 / 2), so the ring shows
// only outside the core and the core only outside the pale middle.
Sprite TafangBattleArt::blast(const char* name, Color core, Color ring) {
    Sprite s;
    s.name = name;
    s.size = {200, 200};
    s.shapes.push_back(SpriteShape::ellipse({0, 0, 1, 1}, ring));
    s.shapes.push_back(SpriteShape::ellipse({0.18f, 0.18f, 0.64f, 0.64f}, core));
    s.shapes.push_back(SpriteShape::ellipse({0.36f, 0.36f, 0.28f, 0.28f}, Color::hex(0xFFF9C4)));
    return s;
}

Sprite TafangBattleArt::spark() {
    Sprite s;
    s.name = "spark";
    s.size = {80, 80};
    const Color glow = Color::hex(0xFFEB3B);
    // A tall and a wide diamond, each 0.28 across at the waist (0.36 to 0.64), cross at the centre
    // to make a four-pointed star.
    s.shapes.push_back(SpriteShape::polygon({{0.5f, 0}, {0.64f, 0.5f}, {0.5f, 1}, {0.36f, 0.5f}}, glow));
    s.shapes.push_back(SpriteShape::polygon({{0.5f, 0.36f}, {1, 0.5f}, {0.5f, 0.64f}, {0, 0.5f}}, glow));
    return s;
}

// The functions capture nothing, so they hold no reference that could outlive this call.
void TafangBattleArt::registerAtlases(Resources& resources) {
    resources.registerAtlas(kEnemyAtlas, [] {
        SpriteAtlas atlas;
        for (int kind = 1; kind <= 3; ++kind) atlas.add(enemy(kind));
        atlas.add(oilTanker());
        atlas.add(missile());
        return atlas;
    });
    resources.registerAtlas(kEffectAtlas, [] {
        SpriteAtlas atlas;
        atlas.add(blast("blast", Color::hex(0xFF7043), Color::hex(0xFFB74D, 0.8f)));
        atlas.add(blast("oilBlast", Color::hex(0xD50000), Color::hex(0xFF6D00, 0.85f)));
        atlas.add(spark());
        return atlas;
    });
}

}  // namespace gb

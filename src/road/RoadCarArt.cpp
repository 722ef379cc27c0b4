/*
 * Draws the player cars and the menu's lock and arrow from simple shapes in code. playerCar()
 * varies one layout by index, through the body colour, the number of stripes and the roof gun.
 * registerAtlases() registers a function for each atlas that assembles its sprites when called.
 * Shape coordinates are fractions of the sprite's size.
 */
#include "road/RoadCarArt.h"

#include <array>
#include <string>

#include "engine/Resources.h"

namespace gb {
namespace {

using Kind = SpriteShape::Kind;

// One body colour per car, in id order; the array's length is tied to kCarCount.
constexpr std::array<std::uint32_t, RoadCarArt::kCarCount> kBodies = {0xE63946, 0x1D9BF0, 0x2DBE60, 0xF4A261,
                                                                      0x9B5DE5, 0xF15BB5, 0x00BBF9, 0xFFD60A};

Sprite lockSprite() {
    const Color metal = Color::hex(0xC9CED6), dark = Color::hex(0x3A4256);
    return {"Lock",
            {100, 100},
            {SpriteShape::of(Kind::RoundRect, {0.25f, 0.45f, 0.12f, 0.4f}, metal, 0.5f),
             SpriteShape::of(Kind::RoundRect, {0.63f, 0.45f, 0.12f, 0.4f}, metal, 0.5f),
             SpriteShape::of(Kind::RoundRect, {0.25f, 0.75f, 0.5f, 0.12f}, metal, 0.5f),
             SpriteShape::of(Kind::RoundRect, {0.15f, 0.08f, 0.7f, 0.5f}, metal, 0.2f),
             SpriteShape::of(Kind::Ellipse, {0.43f, 0.25f, 0.14f, 0.16f}, dark)}};
}

Sprite arrowSprite() {
    // The head's base lies at 0.55 and the shaft starts at 0.5, so they overlap slightly.
    SpriteShape tip{Kind::Polygon, {}, 0, {{0.5f, 0.0f}, {1.0f, 0.55f}, {0.0f, 0.55f}}, Color::hex(0xFF4D4D)};
    return {"Arrow",
            {90, 110},
            {tip, SpriteShape::of(Kind::RoundRect, {0.3f, 0.5f, 0.4f, 0.5f}, Color::hex(0xFF4D4D), 0.2f)}};
}

}  // namespace

Sprite RoadCarArt::playerCar(int id) {
    // Ids start at 1 and wrap round: 8 gives index 7, 9 gives 0 and 0 gives 7. The sprite's name
    // still uses the id as passed.
    const int index = (id - 1 + kCarCount) % kCarCount;
    const Color body = Color::hex(kBodies[static_cast<size_t>(index)]);
    const Color edge{body.r * 0.55f, body.g * 0.55f, body.b * 0.55f, 1};
    const Color glass = Color::hex(0x9FD3F0), tyre = Color::hex(0x1C1C22), light = Color::hex(0xFFF3B0);
    Sprite car{std::to_string(id), {200, 320}, {}};
    for (float y : {0.12f, 0.66f}) {
        // Each tyre reaches from 0.06 to 0.22 while the car's edge begins at 0.14, so half its
        // width sticks out.
        car.shapes.push_back(SpriteShape::of(Kind::RoundRect, {0.06f, y, 0.16f, 0.2f}, tyre));
        car.shapes.push_back(SpriteShape::of(Kind::RoundRect, {0.78f, y, 0.16f, 0.2f}, tyre));
    }
    car.shapes.push_back(SpriteShape::of(Kind::RoundRect, {0.14f, 0.02f, 0.72f, 0.96f}, edge, 0.35f));
    // Inset by 0.04 at the sides against the darker shape before it, which leaves a rim around the
    // body.
    car.shapes.push_back(SpriteShape::of(Kind::RoundRect, {0.18f, 0.05f, 0.64f, 0.9f}, body, 0.35f));
    car.shapes.push_back(SpriteShape::of(Kind::RoundRect, {0.26f, 0.56f, 0.48f, 0.16f}, glass, 0.3f));
    car.shapes.push_back(SpriteShape::of(Kind::RoundRect, {0.28f, 0.2f, 0.44f, 0.1f}, glass, 0.3f));
    // Racing stripes, one more for every second car.
    for (int s = 0; s <= index / 2; ++s) {
        // Keeps the group centred whatever its size: car 1 has one stripe at 0.47, car 8 has four
        // from 0.32 to 0.62, each 0.06 wide.
        const float x = 0.47f - 0.05f * static_cast<float>(index / 2) + 0.1f * static_cast<float>(s);
        car.shapes.push_back(SpriteShape::of(Kind::Rect, {x, 0.32f, 0.06f, 0.22f}, Color::hex(0xFFFFFF, 0.85f)));
    }
    car.shapes.push_back(SpriteShape::of(Kind::Ellipse, {0.22f, 0.9f, 0.14f, 0.06f}, light));
    car.shapes.push_back(SpriteShape::of(Kind::Ellipse, {0.64f, 0.9f, 0.14f, 0.06f}, light));
    // A roof gun on the diamond cars.
    if (index % 2 == 1) car.shapes.push_back(SpriteShape::of(Kind::RoundRect, {0.44f, 0.5f, 0.12f, 0.42f}, edge, 0.4f));
    return car;
}

void RoadCarArt::registerAtlases(Resources& resources) {
    resources.registerAtlas(kCarAtlas, [] {
        SpriteAtlas atlas;
        // The names "1" to "8" come from these ids, so the loop must start at 1.
        for (int id = 1; id <= kCarCount; ++id) atlas.add(playerCar(id));
        return atlas;
    });
    resources.registerAtlas(kMenuAtlas, [] {
        SpriteAtlas atlas;
        atlas.add(lockSprite());
        atlas.add(arrowSprite());
        return atlas;
    });
}

}  // namespace gb

/*
 * Builds the pictures of the merge mode's cars out of simple shapes laid out in a unit square. The
 * id alone fixes the look: its group of four picks hull and wheels, its place within the group the
 * guns and stripes, and a palette the colour. warCar() joins the parts into one sprite, and
 * registerAtlases() offers the sprites of all ids as one atlas. No state is kept between calls.
 */
#include "core/CarArt.h"

#include <algorithm>
#include <string>

#include "engine/Resources.h"

namespace gb {
namespace {

// Body outlines, one per family of four ids, in the unit square (the car points up).
void addBody(Sprite& s, int family, Color body) {
    // Each hull is pushed twice, first a larger shape in this darker shade and then a smaller one
    // in the body colour, so the rest of the first shows as a rim. For the jeep it is 0.03 wide on
    // each side.
    const Color edge = body.scaled(0.55f);
    switch (family) {
        case 0:  // jeep: boxy
            s.shapes.push_back(SpriteShape::roundRect({0.22f, 0.08f, 0.56f, 0.84f}, 0.15f, edge));
            s.shapes.push_back(SpriteShape::roundRect({0.25f, 0.11f, 0.50f, 0.78f}, 0.15f, body));
            break;
        case 1:  // buggy: narrow nose
            s.shapes.push_back(SpriteShape::polygon(
                {{0.22f, 0.1f}, {0.78f, 0.1f}, {0.7f, 0.85f}, {0.5f, 0.95f}, {0.3f, 0.85f}}, edge));
            s.shapes.push_back(SpriteShape::polygon(
                {{0.26f, 0.14f}, {0.74f, 0.14f}, {0.66f, 0.82f}, {0.5f, 0.9f}, {0.34f, 0.82f}}, body));
            break;
        case 2:  // tank: wide hull
            s.shapes.push_back(SpriteShape::roundRect({0.12f, 0.1f, 0.76f, 0.8f}, 0.08f, edge));
            s.shapes.push_back(SpriteShape::roundRect({0.16f, 0.14f, 0.68f, 0.72f}, 0.08f, body));
            break;
        case 3:  // hover: round hull
            s.shapes.push_back(SpriteShape::ellipse({0.14f, 0.1f, 0.72f, 0.82f}, edge));
            s.shapes.push_back(SpriteShape::ellipse({0.18f, 0.14f, 0.64f, 0.74f}, body));
            break;
        default:  // fortress: hexagonal
            s.shapes.push_back(SpriteShape::polygon(
                {{0.3f, 0.05f}, {0.7f, 0.05f}, {0.9f, 0.45f}, {0.7f, 0.92f}, {0.3f, 0.92f}, {0.1f, 0.45f}}, edge));
            s.shapes.push_back(SpriteShape::polygon(
                {{0.33f, 0.1f}, {0.67f, 0.1f}, {0.84f, 0.45f}, {0.67f, 0.87f}, {0.33f, 0.87f}, {0.16f, 0.45f}}, body));
            break;
    }
}

void addWheels(Sprite& s, int family) {
    const Color tyre = Color::hex(0x1C1C22);
    if (family == 2) {  // tracks
        s.shapes.push_back(SpriteShape::roundRect({0.04f, 0.08f, 0.12f, 0.84f}, 0.3f, tyre));
        s.shapes.push_back(SpriteShape::roundRect({0.84f, 0.08f, 0.12f, 0.84f}, 0.3f, tyre));
        return;
    }
    if (family == 3) return;  // hovers float
    // Two pairs, rear and front, mirrored about x = 0.5: the left wheel starts at 0.1 and the
    // right one ends at 0.76 + 0.14 = 0.9.
    for (float y : {0.16f, 0.68f}) {
        s.shapes.push_back(SpriteShape::roundRect({0.1f, y, 0.14f, 0.18f}, 0.3f, tyre));
        s.shapes.push_back(SpriteShape::roundRect({0.76f, y, 0.14f, 0.18f}, 0.3f, tyre));
    }
}

// Tier 0..3 within a family: more guns and stripes.
void addGuns(Sprite& s, int tier, Color body) {
    const Color metal = Color::hex(0x3A3F4B);
    const Color turret = body.lightened(0.35f);
    const int barrels = tier < 2 ? 1 : 2;
    // Grows from 0.07 at tier 0 to 0.115 at tier 3. Twin barrels centred at 0.41 and 0.59 still
    // leave a gap of 0.065 at that width, so a wider barrel needs centres further apart.
    const float barrelWidth = 0.07f + 0.015f * tier;
    for (int b = 0; b < barrels; ++b) {
        float x = barrels == 1 ? 0.5f : (b == 0 ? 0.41f : 0.59f);
        s.shapes.push_back(SpriteShape::rect({x - barrelWidth / 2, 0.5f, barrelWidth, 0.46f}, metal));
    }
    const float r = 0.17f + 0.02f * tier;
    // The turret comes after the barrels to cover their lower ends, which start at y = 0.5, inside
    // its circle.
    s.shapes.push_back(SpriteShape::ellipse({0.5f - r, 0.42f - r, 2 * r, 2 * r}, turret.scaled(0.7f)));
    s.shapes.push_back(
        SpriteShape::ellipse({0.5f - r + 0.03f, 0.42f - r + 0.03f, 2 * r - 0.06f, 2 * r - 0.06f}, turret));
    for (int i = 0; i < tier; ++i)
        s.shapes.push_back(SpriteShape::rect({0.3f, 0.16f + 0.05f * i, 0.4f, 0.025f}, Color::hex(0xFFE14D)));
}

}  // namespace

Color CarArt::carColor(int id) {
    static const std::uint32_t palette[kCarCount] = {
        0x8BC34A, 0x4CAF50, 0x26A69A, 0x00BCD4, 0x29B6F6, 0x1E88E5, 0x3F51B5, 0x7E57C2, 0xAB47BC, 0xEC407A,
        0xEF5350, 0xFF7043, 0xFFA726, 0xFFCA28, 0xD4E157, 0x8D6E63, 0x78909C, 0xB0BEC5, 0xFFD54F, 0xF5F5F5};
    // Ids count from 1 and the palette from 0. The clamp keeps the index inside the array: id 0
    // gets the first colour, id 25 the last.
    return Color::hex(palette[std::clamp(id, 1, kCarCount) - 1]);
}

Sprite CarArt::warCar(int id) {
    id = std::clamp(id, 1, kCarCount);
    // Id 7 gives family 1 and tier 2, a buggy with two barrels and two stripes; ids 17 to 20 are
    // the fortresses.
    const int family = (id - 1) / 4;
    const int tier = (id - 1) % 4;
    Sprite s;
    s.name = std::to_string(id);
    s.size = {160, 160};
    const Color body = carColor(id);
    // Shapes stack in the order they are added, so the wheels go in first and only their outer
    // parts show beside the hull, while the guns end up on top.
    addWheels(s, family);
    addBody(s, family, body);
    addGuns(s, tier, body);
    return s;
}

void CarArt::registerAtlases(Resources& resources) {
    resources.registerAtlas("Atals/Heros", [] {
        SpriteAtlas atlas;
        // Sprites are named by the plain id, "1" to "20", which is the name to look them up by in
        // this atlas.
        for (int id = 1; id <= kCarCount; ++id) atlas.add(warCar(id));
        return atlas;
    });
}

}  // namespace gb

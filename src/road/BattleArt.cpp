/*
 * Draws the battle's sprites as plain shapes in code and registers them as two atlases, one for
 * the pickups and one for the road scene. registerAtlases gives Resources a function per atlas;
 * that function fills an empty SpriteAtlas through addProps or addBattle and returns it. Shape
 * rectangles and points are fractions of the sprite's own size, so {0, 0, 1, 1} covers it whole,
 * and shapes are listed back to front. The sprite names are the keys other battle code uses to ask
 * for a picture, so a rename here has to be made there too.
 */
#include "road/BattleArt.h"

#include <string>

#include "engine/Resources.h"
#include "engine/SpriteAtlas.h"
#include "road/GunArt.h"
#include "road/RoadProps.h"
#include "road/Shooting.h"

namespace gb {
namespace {

using Kind = SpriteShape::Kind;

// A round badge with a symbol: the look of every pickup.
Sprite badge(std::string name, Color rim, Color face, std::vector<SpriteShape> symbol) {
    // The rim fills the whole 100 by 100 sprite and the face starts 0.08 in from each side (0.08 +
    // 0.84 + 0.08 = 1), which leaves a ring 8 units wide.
    Sprite sprite{std::move(name),
                  {100, 100},
                  {SpriteShape::of(Kind::Ellipse, {0, 0, 1, 1}, rim),
                   SpriteShape::of(Kind::Ellipse, {0.08f, 0.08f, 0.84f, 0.84f}, face)}};
    // The symbol goes in last so that the face does not cover it. It was passed by value, so its
    // shapes can be moved out.
    for (auto& s : symbol) sprite.shapes.push_back(std::move(s));
    return sprite;
}

// BattleTemplates uses these names for the pickups' sprites, and the progress bar asks for "Star"
// and "ActiveStar".
void addProps(SpriteAtlas& atlas) {
    const Color gold = Color::hex(0xFFC83D), deep = Color::hex(0xB7791F), ink = Color::hex(0xFFFFFF);
    atlas.add(badge("Dollar", deep, gold, {SpriteShape::of(Kind::RoundRect, {0.42f, 0.2f, 0.16f, 0.6f}, deep, 0.5f)}));
    atlas.add(badge("moneys", deep, gold,
                    {SpriteShape::of(Kind::Ellipse, {0.2f, 0.3f, 0.3f, 0.3f}, deep),
                     SpriteShape::of(Kind::Ellipse, {0.5f, 0.3f, 0.3f, 0.3f}, deep),
                     SpriteShape::of(Kind::Ellipse, {0.35f, 0.52f, 0.3f, 0.3f}, deep)}));
    atlas.add(badge(
        "SpeedUp", Color::hex(0x0B7285), Color::hex(0x22B8CF),
        {SpriteShape::polygon(
            {{0.55f, 0.85f}, {0.3f, 0.45f}, {0.5f, 0.45f}, {0.45f, 0.15f}, {0.72f, 0.58f}, {0.52f, 0.58f}}, ink)}));
    atlas.add(badge("Magnet", Color::hex(0xA61E4D), Color::hex(0xF03E3E),
                    {SpriteShape::of(Kind::RoundRect, {0.22f, 0.3f, 0.16f, 0.45f}, ink, 0.2f),
                     SpriteShape::of(Kind::RoundRect, {0.62f, 0.3f, 0.16f, 0.45f}, ink, 0.2f),
                     SpriteShape::of(Kind::RoundRect, {0.22f, 0.2f, 0.56f, 0.16f}, ink, 0.4f)}));
    atlas.add(badge("Double", Color::hex(0x5F3DC4), Color::hex(0x9775FA),
                    {SpriteShape::polygon({{0.2f, 0.25f}, {0.35f, 0.25f}, {0.8f, 0.75f}, {0.65f, 0.75f}}, ink),
                     SpriteShape::polygon({{0.65f, 0.25f}, {0.8f, 0.25f}, {0.35f, 0.75f}, {0.2f, 0.75f}}, ink)}));
    atlas.add(badge("LifeUp", Color::hex(0x2B8A3E), Color::hex(0x51CF66),
                    {SpriteShape::of(Kind::Rect, {0.42f, 0.2f, 0.16f, 0.6f}, ink),
                     SpriteShape::of(Kind::Rect, {0.2f, 0.42f, 0.6f, 0.16f}, ink)}));
    atlas.add(badge("HurtUp", Color::hex(0xD9480F), Color::hex(0xFF922B),
                    {SpriteShape::polygon({{0.5f, 0.85f}, {0.2f, 0.5f}, {0.8f, 0.5f}}, ink),
                     SpriteShape::of(Kind::Rect, {0.4f, 0.2f, 0.2f, 0.32f}, ink)}));
    atlas.add(badge(
        "Diamond", Color::hex(0x1864AB), Color::hex(0x4DABF7),
        {SpriteShape::polygon({{0.5f, 0.15f}, {0.8f, 0.55f}, {0.65f, 0.75f}, {0.35f, 0.75f}, {0.2f, 0.55f}}, ink)}));
    // Both stars share one outline, so putting "ActiveStar" in place of "Star" changes the colour
    // and nothing else.
    for (auto [name, color] : {std::pair{"Star", Color::hex(0x4A5568)}, std::pair{"ActiveStar", gold}})
        atlas.add({name,
                   {100, 100},
                   {SpriteShape::polygon({{0.5f, 0.02f}, {0.98f, 0.62f}, {0.5f, 0.98f}, {0.02f, 0.62f}}, color)}});
}

void addBattle(SpriteAtlas& atlas) {
    const Color asphalt = Color::hex(0x3B4252), line = Color::hex(0xECEFF4), curb = Color::hex(0xBF616A);
    Sprite tile{"RoadTile", {2600, 5000}, {SpriteShape::of(Kind::Rect, {0, 0, 1, 1}, asphalt)}};
    // Curbs cover 0 to 0.03 and 0.97 to 1. On a road tile drawn 26 units wide each is 0.78 units.
    for (float x : {0.0f, 0.97f}) tile.shapes.push_back(SpriteShape::of(Kind::Rect, {x, 0, 0.03f, 1}, curb));
    // The edge lines run from 0.035 to 0.05 and from 0.95 to 0.965, mirror images that leave a
    // strip of 0.005 asphalt beside each curb.
    for (float x : {0.035f, 0.95f}) tile.shapes.push_back(SpriteShape::of(Kind::Rect, {x, 0, 0.015f, 1}, line));
    // Dashes are 0.1 long and repeat every 0.2: 0.04 to 0.14, 0.24 to 0.34, and so on to 0.84 to
    // 0.94. The gap over the joint of two stacked tiles is 0.06 + 0.04 = 0.1, the same as the gaps
    // inside a tile, so the pattern runs on without a break. Changing the count, pitch or offset
    // alone would show the seam.
    for (float lane : {0.3f, 0.5f, 0.7f})
        for (int dash = 0; dash < 5; ++dash)
            tile.shapes.push_back(
                SpriteShape::of(Kind::Rect, {lane - 0.006f, 0.2f * static_cast<float>(dash) + 0.04f, 0.012f, 0.1f},
                                line.withAlpha(0.7f)));
    atlas.add(std::move(tile));
    // One picture for each hero bullet template, "bullet00" to "bullet04"; both loops must cover
    // the same digits.
    for (int digit = 0; digit <= 4; ++digit) {
        // Digits 0 and 1 are yellow, 2 and 3 blue, 4 red.
        const Color core = digit < 2 ? Color::hex(0xFFE066) : digit < 4 ? Color::hex(0x74C0FC) : Color::hex(0xFF8787);
        atlas.add({"Bullet" + std::to_string(digit),
                   {30, 80},
                   {SpriteShape::of(Kind::RoundRect, {0, 0, 1, 1}, core.withAlpha(0.5f), 0.5f),
                    SpriteShape::of(Kind::RoundRect, {0.25f, 0.1f, 0.5f, 0.8f}, Color::white(), 0.5f)}});
    }
    atlas.add({"EnemyBullet",
               {50, 50},
               {SpriteShape::of(Kind::Ellipse, {0, 0, 1, 1}, Color::hex(0xFF6B6B)),
                SpriteShape::of(Kind::Ellipse, {0.3f, 0.3f, 0.4f, 0.4f}, Color::white())}});
    // The three discs share one centre: 0.2 + 0.6 + 0.2 and 0.38 + 0.24 + 0.38 both make 1.
    atlas.add({"Explosion",
               {200, 200},
               {SpriteShape::of(Kind::Ellipse, {0, 0, 1, 1}, Color::hex(0xFF6B00, 0.8f)),
                SpriteShape::of(Kind::Ellipse, {0.2f, 0.2f, 0.6f, 0.6f}, Color::hex(0xFFD43B)),
                SpriteShape::of(Kind::Ellipse, {0.38f, 0.38f, 0.24f, 0.24f}, Color::white())}});
    atlas.add({"Flash", {60, 60}, {SpriteShape::of(Kind::Ellipse, {0, 0, 1, 1}, Color::hex(0xFFF3BF, 0.9f))}});
    atlas.add({"SpeedGlow",
               {200, 360},
               {SpriteShape::of(Kind::Ellipse, {0, 0, 1, 1}, Color::hex(0x66D9E8, 0.5f)),
                SpriteShape::of(Kind::Ellipse, {0.2f, 0.15f, 0.6f, 0.7f}, Color::hex(0xC5F6FA, 0.4f))}});
    // Each entry is a name, the ground colour and the colour of the specks. BattleSceneBuilder
    // asks for the same six names.
    for (auto [name, ground, speck] :
         {std::tuple{"Grass", 0x2F6B3A, 0x3F8B4C}, std::tuple{"Desert", 0xC8A165, 0xB08850},
          std::tuple{"Snow", 0xDDE6EE, 0xC3CFDA}, std::tuple{"Autumn", 0x8A5A2B, 0xC46A2A},
          std::tuple{"Dusk", 0x3D2C5C, 0x6A4FA0}, std::tuple{"Ash", 0x4A4A4A, 0x8B3A2A}}) {
        Sprite backdrop{name, {6000, 5000}, {SpriteShape::of(Kind::Rect, {0, 0, 1, 1}, Color::hex(ground))}};
        for (int i = 0; i < 24; ++i) {
            // Spreads the specks by arithmetic instead of random numbers, so a backdrop looks the
            // same each time it is built. For i = 3, 111 % 100 gives x = 0.11 and 183 % 100 gives
            // y = 0.83. Neither 37 nor 61 shares a factor with 100, so no two of the 24 specks
            // have the same x or the same y.
            const float x = static_cast<float>((i * 37) % 100) / 100, y = static_cast<float>((i * 61) % 100) / 100;
            backdrop.shapes.push_back(SpriteShape::of(Kind::Ellipse, {x, y, 0.04f, 0.03f}, Color::hex(speck)));
        }
        atlas.add(std::move(backdrop));
    }
}

}  // namespace

// The functions capture nothing, so they can run at whatever time they are called. The gun sprites
// are not drawn here: GunArt registers its own atlas.
void BattleArt::registerAtlases(Resources& resources) {
    resources.registerAtlas(RoadProps::kPropsAtlas, [] {
        SpriteAtlas atlas;
        addProps(atlas);
        return atlas;
    });
    GunArt::registerAtlas(resources);
    resources.registerAtlas(kBattleAtlas, [] {
        SpriteAtlas atlas;
        addBattle(atlas);
        return atlas;
    });
}

}  // namespace gb

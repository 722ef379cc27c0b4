/*
 * Draws the gun sprites from simple shapes, without image files. One function builds the whole
 * atlas, and registration hands that function to the resources under the atlas name.
 */
#include "road/GunArt.h"

#include <string>

#include "engine/Resources.h"
#include "engine/SpriteAtlas.h"

namespace gb {
namespace {

using Kind = SpriteShape::Kind;

SpriteAtlas gunAtlas() {
    SpriteAtlas atlas;
    for (int level = 0; level <= 16; ++level) {
        // Heat runs from 0 to 1 over the levels, adding red and removing green and blue: level 8
        // gives (0.75, 0.45, 0.4), level 16 (0.95, 0.3, 0.15).
        const float heat = static_cast<float>(level) / 16;
        const Color barrel{0.55f + 0.4f * heat, 0.6f - 0.3f * heat, 0.65f - 0.5f * heat, 1};
        atlas.add({"Gun001LV" + std::to_string(level),
                   {60, 120},
                   {SpriteShape::of(Kind::RoundRect, {0.3f, 0.3f, 0.4f, 0.7f}, barrel, 0.4f),
                    SpriteShape::of(Kind::Ellipse, {0.15f, 0, 0.7f, 0.45f}, Color::hex(0x343A40))}});
    }
    // Mounts for three or more barrels get a yellow centre, smaller ones a grey one.
    for (int barrels = 1; barrels <= 5; ++barrels)
        atlas.add({"GunGround" + std::to_string(barrels),
                   {100, 100},
                   {SpriteShape::of(Kind::RoundRect, {0.1f, 0.1f, 0.8f, 0.8f}, Color::hex(0x495057), 0.3f),
                    SpriteShape::of(Kind::Ellipse, {0.3f, 0.3f, 0.4f, 0.4f},
                                    Color::hex(barrels > 2 ? 0xFFC83D : 0xADB5BD))}});
    return atlas;
}

}  // namespace

void GunArt::registerAtlas(Resources& resources) {
    resources.registerAtlas(kAtlas, gunAtlas);
}

}  // namespace gb

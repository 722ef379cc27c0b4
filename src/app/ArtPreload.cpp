/*
 * Collects the addresses, not copies, of the sprites in each art atlas that loads; a path without
 * an atlas is skipped.
 */
#include "app/ArtPreload.h"

#include "engine/Resources.h"

namespace gb {

std::vector<const Sprite*> ArtPreload::sprites(const Resources& resources) {
    std::vector<const Sprite*> all;
    for (const std::string& path : resources.artAtlasPaths())
        if (const SpriteAtlas* atlas = resources.atlas(path))
            atlas->forEach([&](const Sprite& sprite) { all.push_back(&sprite); });
    return all;
}

}  // namespace gb

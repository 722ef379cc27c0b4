#pragma once

#include <vector>

#include "engine/Sprite.h"

namespace gb {

class Resources;

// Every sprite of the art folders under the resource folder, their atlases loaded.
class ArtPreload {
public:
    static std::vector<const Sprite*> sprites(const Resources& resources);
};

}  // namespace gb

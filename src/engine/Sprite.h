#pragma once

#include <filesystem>
#include <string>

#include "engine/Vec2.h"

namespace gb {

// A picture: an SVG art file; size is its natural size in pixels (canvas units). A sprite with a slice border is
// nine-slice scaled: the outer `slice` pixels of each side keep their proportions and the middle stretches.
struct Sprite {
    std::string name;
    Vec2 size{100, 100};
    std::filesystem::path file{};
    float slice = 0;
};

}  // namespace gb

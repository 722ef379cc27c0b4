#pragma once

#include <array>
#include <filesystem>

#include "engine/FrameStyle.h"
#include "engine/Sprite.h"

namespace gb {

// The frame pictures rounded rectangles are drawn from: "Atals/Frames/<Style>.svg" under a resource folder, one
// a style, nine-slice scaled. A frame whose file declares no slice border is sliced at a third of its side.
class FrameArt {
public:
    // The frame art's corner radius as a share of its slice border: a rectangle's corner radius of r pixels
    // is drawn with a border of r / kCornerShare pixels.
    static constexpr float kCornerShare = 28.0f / 32.0f;

    explicit FrameArt(const std::filesystem::path& resources);
    // Reads the frames of another resource folder; keeps them (and says false) when it is the same.
    bool setResources(const std::filesystem::path& resources);
    const Sprite& of(FrameStyle style) const { return mFrames[static_cast<size_t>(style)]; }

private:
    std::filesystem::path mResources;
    std::array<Sprite, 4> mFrames;
};

}  // namespace gb

/*
 * Loads the four frame sprites of a resource folder and keeps them until another folder is set, so
 * a lookup by style only reads an array.
 */
#include "app/FrameArt.h"

#include <algorithm>

#include "engine/ArtAtlas.h"

namespace gb {

FrameArt::FrameArt(const std::filesystem::path& resources) {
    setResources(resources);
}

bool FrameArt::setResources(const std::filesystem::path& resources) {
    // The name check lets the first load run even when the given path is empty, like the initial
    // mResources.
    if (resources == mResources && !mFrames[0].name.empty()) return false;
    mResources = resources;
    // of() indexes by the style's value, so this order must match FrameStyle; the assert checks
    // only the count.
    constexpr const char* kNames[] = {"Panel", "Button", "Bar", "Badge"};
    static_assert(std::size(kNames) == std::tuple_size_v<decltype(mFrames)>);
    for (size_t i = 0; i < mFrames.size(); ++i) {
        mFrames[i] = ArtAtlas::sprite(resources / "Atals" / "Frames", kNames[i]);
        if (mFrames[i].slice <= 0) mFrames[i].slice = std::min(mFrames[i].size.x, mFrames[i].size.y) / 3;
    }
    return true;
}

}  // namespace gb

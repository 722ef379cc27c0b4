#pragma once

#include <functional>
#include <string>

namespace gb {

class HeadlessDriver;
class StoredSettings;

// One picture of the screenshot gallery: its name (the PNG file's) and the way to the state it shows, played
// on a fresh engine and profile: the profile is prepared, the scene loaded, the state reached, and the frames
// stepped for tweens to come to rest.
struct GalleryEntry {
    std::string name;
    std::string scene;
    // Sets stored values before the scene loads; may be empty.
    std::function<void(StoredSettings&)> prepare;
    // Brings the loaded scene to the state shown; false when it could not. May be empty.
    std::function<bool(HeadlessDriver&)> reach;
    int settleFrames = 90;
};

}  // namespace gb

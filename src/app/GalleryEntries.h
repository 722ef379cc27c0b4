#pragma once

#include <vector>

#include "app/GalleryEntry.h"

namespace gb {

// The gallery's pictures: the start screen, the merge mode and each of its panels, the road menu and each of
// its windows, and the road battle from driving to its end-of-run windows.
class GalleryEntries {
public:
    static const std::vector<GalleryEntry>& all();
};

}  // namespace gb

#pragma once

#include <vector>

#include "app/GalleryEntry.h"
#include "engine/DateTime.h"

namespace gb {

// The gallery's pictures: the start screen, the merge mode and each of its panels, the road menu and each of
// its windows, and the road battle from driving to its end-of-run windows.
class GalleryEntries {
public:
    // The clock of every picture.
    static constexpr DateTime kNow{2024, 5, 20, 10, 0, 0};

    static const std::vector<GalleryEntry>& all();
};

}  // namespace gb

#pragma once

#include "services/ADS.h"

namespace gb {

// One placement of the slot network: no video -> loading -> loaded -> playing -> (ended) loading again.
struct SlotAdPlacement {
    ADS ads = ADS::DOUBLEOFFLINE;
    bool loading = false;
    // A loaded rewarded video waits to be played.
    bool loadedAd = false;
};

}  // namespace gb

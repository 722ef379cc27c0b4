#pragma once

#include <array>
#include <string_view>

namespace gb {

// The rewarded-ad placements, one per reward panel of the merge mode.
enum class ADS {
    DOUBLEOFFLINE = 0,
    DOUBLEACTIVECAR = 1,
    DOUBLELEVELUP = 2,
    DOUBLESPEED = 3,
    GETCOIN = 4,
    GETDIAMOND = 5,
    GETCONTINUECOIN = 6,
    GETMORECAR = 7,
};

inline constexpr int kAdPlacementCount = 8;

// Every placement in value order.
inline constexpr std::array<ADS, kAdPlacementCount> kAllADS = {
    ADS::DOUBLEOFFLINE, ADS::DOUBLEACTIVECAR, ADS::DOUBLELEVELUP,   ADS::DOUBLESPEED,
    ADS::GETCOIN,       ADS::GETDIAMOND,      ADS::GETCONTINUECOIN, ADS::GETMORECAR,
};

// The member name ("DOUBLESPEED"): the key of the placement's identifiers.
std::string_view ADSName(ADS placement);
// The analytics event of a watched video ("ShowDoubleSpeedAD").
std::string_view ADSEventName(ADS placement);

}  // namespace gb

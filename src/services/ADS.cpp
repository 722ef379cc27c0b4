/*
 * Maps each ad placement to its name and analytics event through one table indexed by the enum's
 * value.
 */
#include "services/ADS.h"

namespace gb {
namespace {

struct PlacementNames {
    std::string_view name;
    std::string_view event;
};

// Rows must stay in the order of the enum's values: DOUBLESPEED is 3, so it reads the fourth row.
constexpr std::array<PlacementNames, kAdPlacementCount> kNames = {{
    {"DOUBLEOFFLINE", "ShowOfflineAD"},
    {"DOUBLEACTIVECAR", "ShowActiveCarRewardAD"},
    {"DOUBLELEVELUP", "ShowLevelUpRewardAD"},
    {"DOUBLESPEED", "ShowDoubleSpeedAD"},
    {"GETCOIN", "ShowGetMoreCoinAD"},
    {"GETDIAMOND", "ShowGetMoreDiamondAD"},
    {"GETCONTINUECOIN", "ShowGetContinueCoinAD"},
    {"GETMORECAR", "ShowGetMoreCarAD"},
}};

}  // namespace

std::string_view ADSName(ADS placement) {
    return kNames[static_cast<std::size_t>(placement)].name;
}

std::string_view ADSEventName(ADS placement) {
    return kNames[static_cast<std::size_t>(placement)].event;
}

}  // namespace gb

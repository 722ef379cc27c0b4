#pragma once

namespace gb {

// The ad-network choice of the build (`UserConfig::curADType`). Only SCENE_NETWORK and SLOT_NETWORK serve ads.
enum class ADTYPE {
    NONE = 0,
    IOS = 1,
    NETWORK_2 = 2,
    SCENE_NETWORK = 3,
    SCENE_NETWORK_RELAY = 4,
    SLOT_NETWORK = 5,
    NETWORK_6 = 6,
    ENGINE_NETWORK = 7,
};

}  // namespace gb

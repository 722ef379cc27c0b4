#pragma once

#include "engine/JsonMapper.h"

namespace gb {

// One achievement: reaching `count` events of kind `type` (1..17) pays `reward`.
struct AchievementConfig {
    int ID = 0;  // 0, 1, 2 ... in list order
    int index = 0;
    int type = 0;
    int count = 0;
    int rewardType = 0;  // 1 = coins, 2 = diamonds
    int reward = 0;
};

GB_JSON_RECORD(AchievementConfig, ID, index, type, count, rewardType, reward)

}  // namespace gb

#pragma once

#include "core/AchievementConfig.h"

namespace gb {

// One daily objective: the fields of an achievement, counted over the current day.
struct AchievementDayConfig : AchievementConfig {};

GB_JSON_RECORD(AchievementDayConfig, ID, index, type, count, rewardType, reward)

}  // namespace gb

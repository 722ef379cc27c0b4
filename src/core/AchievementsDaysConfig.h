#pragma once

#include "core/AchievementDayConfig.h"
#include "core/ConfigTable.h"

namespace gb {

// The daily objectives.
class AchievementsDaysConfig : public ConfigTable<AchievementDayConfig> {
public:
    // The file's member that holds the array of records.
    static constexpr const char* kMember = "achievementsDays";

    using ConfigTable::ConfigTable;
};

}  // namespace gb

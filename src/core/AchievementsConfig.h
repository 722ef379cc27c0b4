#pragma once

#include "core/AchievementConfig.h"
#include "core/ConfigTable.h"

namespace gb {

// The achievements.
class AchievementsConfig : public ConfigTable<AchievementConfig> {
public:
    // The file's member that holds the array of records.
    static constexpr const char* kMember = "achievements";

    using ConfigTable::ConfigTable;
};

}  // namespace gb

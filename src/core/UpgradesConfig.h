#pragma once

#include "core/ConfigTable.h"
#include "core/UpgradeConfig.h"

namespace gb {

// The levels of one road-mode upgrade.
class UpgradesConfig : public ConfigTable<UpgradeConfig> {
public:
    // The file's member that holds the array of records.
    static constexpr const char* kMember = "upgradesConfig";

    using ConfigTable::ConfigTable;
};

}  // namespace gb

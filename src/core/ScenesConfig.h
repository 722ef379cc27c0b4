#pragma once

#include "core/ConfigTable.h"
#include "core/SceneConfig.h"

namespace gb {

// The road-mode levels.
class ScenesConfig : public ConfigTable<SceneConfig> {
public:
    // The file's member that holds the array of records.
    static constexpr const char* kMember = "scenes";

    using ConfigTable::ConfigTable;
};

}  // namespace gb

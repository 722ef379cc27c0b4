#pragma once

#include "core/CarConfig.h"
#include "core/ConfigTable.h"

namespace gb {

// The road-mode player cars.
class CarsConfig : public ConfigTable<CarConfig> {
public:
    // The file's member that holds the array of records.
    static constexpr const char* kMember = "cars";

    using ConfigTable::ConfigTable;
};

}  // namespace gb

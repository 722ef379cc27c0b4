#pragma once

#include <string>

#include "services/CloudQuery.h"
#include "services/CloudRow.h"

namespace gb {

// One call on a cloud table, as a backend carries it out.
struct CloudRequest {
    enum class Kind { Find, Count, Get, Create, Update, UpdateWhere };

    Kind kind = Kind::Find;
    std::string table;
    std::string objectId;     // Get, Update, UpdateWhere
    CloudQuery query;         // Find, Count
    CloudRow values;          // Create, Update, UpdateWhere: the keys to write
    CloudRow conditions;      // UpdateWhere: the keys that must hold these values
    std::string writeToken;   // Update, UpdateWhere: the row's token from its create
    bool asOperator = false;  // made with the admin key: may create rows of operator-only tables
};

}  // namespace gb

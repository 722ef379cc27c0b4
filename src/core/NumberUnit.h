#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/JsonMapper.h"

namespace gb {

// One large-number unit of a language: numbers with more than `power` digits use it (up to the next unit's
// power) as the format text `format`, {0} the integer part and {1} the fraction digit ("{0}.{1}万" at 4).
struct NumberUnit {
    int power = 0;
    std::string format;

    // `units` when every power is positive and each one exceeds the one before; otherwise an empty list, logged
    // with `source`. An empty list stays empty.
    static std::vector<NumberUnit> Checked(std::vector<NumberUnit> units, std::string_view source);
};

GB_JSON_RECORD(NumberUnit, power, format)

}  // namespace gb

/*
 * Checks a language's unit list in one pass and rejects it whole at the first power out of order,
 * because NumberTool takes the last unit whose power is below the digit count.
 */
#include "core/NumberUnit.h"

#include "engine/Log.h"

namespace gb {

std::vector<NumberUnit> NumberUnit::Checked(std::vector<NumberUnit> units, std::string_view source) {
    // Starting from 0 lets the same comparison reject a first power of zero or less.
    int previous = 0;
    for (const NumberUnit& unit : units) {
        if (unit.power <= previous) {
            Log::error(std::string(source) + ": number unit \"" + unit.format + "\" has power " +
                       std::to_string(unit.power) + " after " + std::to_string(previous) +
                       "; the built-in units are used");
            return {};
        }
        previous = unit.power;
    }
    return units;
}

}  // namespace gb

/*
 * Turns typed text into a redeem code that passes the cloud tables' row id check, or into an empty
 * string.
 */
#include "services/Duihuanma.h"

#include "services/CloudSchema.h"

namespace gb {

std::string Duihuanma::CodeFrom(std::string_view typed) {
    const auto first = typed.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    // For " AB1 " first is 1 and the last kept position 3, so 3 - 1 + 1 = 3 characters remain.
    typed = typed.substr(first, typed.find_last_not_of(" \t\r\n") - first + 1);
    return CloudSchema::isValidId(typed) ? std::string(typed) : std::string();
}

}  // namespace gb

#pragma once

#include <string>
#include <string_view>

namespace gb {

// A redeem-code row of table "Duihuanma": the code the player types is the row's objectId. Codes are made by
// the operator; a client marks one used with a conditional update (isGet false -> true), which changes the
// row for one caller only.
class Duihuanma {
public:
    static constexpr const char* duihuanma = "duihuanma";
    static constexpr const char* coinCount = "coinCount";
    static constexpr const char* isGet = "isGet";

    // The typed code without surrounding white space, or empty when it cannot be a code (1 to 64 ASCII
    // letters and digits).
    static std::string CodeFrom(std::string_view typed);
};

}  // namespace gb

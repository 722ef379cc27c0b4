#pragma once

#include <string>

namespace gb {

// What the merge controller reads of a location result: the error (0 for none) and the coarse address.
struct TafangLocationInfo {
    int ErrorCode = 0;
    std::string ErrorMessage;
    std::string country;
    std::string province;
    std::string city;
};

}  // namespace gb

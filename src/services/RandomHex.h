#pragma once

#include <cstddef>
#include <string>

namespace gb {

// Unpredictable identifiers from the system's entropy source: row ids, write tokens, launch ids.
class RandomHex {
public:
    // 2 × bytes lowercase hexadecimal digits.
    static std::string make(size_t bytes);
};

}  // namespace gb

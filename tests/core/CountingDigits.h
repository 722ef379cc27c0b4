#pragma once

#include <cstddef>
#include <string>

namespace gb::test {

// "1234567890123..." of the given length: long number texts whose every place is told apart.
inline std::string countingDigits(std::size_t length) {
    std::string text;
    for (std::size_t i = 0; i < length; ++i) {
        text += static_cast<char>('0' + (i + 1) % 10);
    }
    return text;
}

}  // namespace gb::test

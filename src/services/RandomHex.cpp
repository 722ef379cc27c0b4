/*
 * Turns words from std::random_device into lowercase hexadecimal text, four bits per digit, lowest
 * bits first.
 */
#include "services/RandomHex.h"

#include <random>

namespace gb {

std::string RandomHex::make(size_t bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::random_device entropy;
    std::string text;
    text.reserve(bytes * 2);
    while (text.size() < bytes * 2) {
        unsigned int word = entropy();
        // The size check ends a word early: 5 bytes need 10 digits, 8 from the first word and 2
        // from the second.
        for (int i = 0; i < 8 && text.size() < bytes * 2; ++i, word >>= 4) text += kDigits[word & 0xf];
    }
    return text;
}

}  // namespace gb

#pragma once

#include <random>
#include <string>

namespace gb::test {

// Random decimal digit texts for the differential tests. Every fourth text uses only the digits 0 and 9,
// which reaches the rare correction steps of long division far more often than uniform digits do.
class RandomDecimal {
public:
    explicit RandomDecimal(unsigned seed) : mEngine(seed) {}

    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(mEngine); }

    // A canonical digit text of 1 to maxDigits digits, or "0".
    std::string digits(int maxDigits) {
        if (uniform(0, 19) == 0) {
            return "0";
        }
        const bool extremes = uniform(0, 3) == 0;
        const int length = uniform(1, maxDigits);
        std::string text;
        for (int i = 0; i < length; ++i) {
            const int digit = extremes ? 9 * uniform(0, 1) : uniform(0, 9);
            text += static_cast<char>('0' + (i == 0 && digit == 0 ? 9 : digit));
        }
        return text;
    }

    // digits() with a "-" in front half of the time (never before "0").
    std::string signedDigits(int maxDigits) {
        std::string text = digits(maxDigits);
        return text != "0" && uniform(0, 1) == 0 ? "-" + text : text;
    }

private:
    std::mt19937 mEngine;
};

}  // namespace gb::test

#pragma once

#include <cstdint>
#include <random>

namespace gb {

// A seedable source of uniform random numbers.
class Random {
public:
    // Seeded from the system's entropy source.
    Random();
    explicit Random(std::uint32_t seed) : mEngine(seed) {}

    void seed(std::uint32_t value) { mEngine.seed(value); }

    // An integer in [min, maxExclusive); min when maxExclusive <= min.
    int range(int min, int maxExclusive);
    // A float between min and maxInclusive, both ends included (the bounds may come in either order).
    float range(float min, float maxInclusive);
    // A float in [0, 1], both ends included.
    float value();

private:
    std::mt19937 mEngine;
};

}  // namespace gb

/*
 * Each draw advances one shared engine, so a seeded sequence depends on the order of calls across
 * the methods.
 */
#include "engine/Random.h"

#include <cmath>

namespace gb {

Random::Random() : mEngine(std::random_device{}()) {}

int Random::range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // The distribution includes its upper bound, hence the -1: range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(mEngine);
}

float Random::range(float min, float maxInclusive) {
    return std::lerp(min, maxInclusive, value());
}

float Random::value() {
    constexpr double top = std::mt19937::max();
    return static_cast<float>(static_cast<double>(mEngine()) / top);
}

}  // namespace gb

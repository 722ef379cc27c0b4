/*
 * Turns draws from the engine's random source into weighted picks and shuffled index lists.
 */
#include "road/WeightedPick.h"

#include <algorithm>
#include <numeric>

#include "engine/Engine.h"
#include "engine/Random.h"

namespace gb {

int WeightedPick::Inder(const std::vector<float>& weights) {
    if (weights.empty()) return -1;
    float r = Engine::current().random().range(0.0f, std::accumulate(weights.begin(), weights.end(), 0.0f));
    // With weights {1, 3} and r = 2.5, index 0 misses, r becomes 1.5, and 1.5 < 3 picks index 1.
    for (size_t j = 0; j < weights.size(); ++j) {
        if (r < weights[j]) return static_cast<int>(j);
        r -= weights[j];
    }
    // Float rounding can leave r at or past the last weight; the last index then takes the draw.
    return static_cast<int>(weights.size()) - 1;
}

int WeightedPick::rand(const std::vector<int>& weights, int total) {
    const int a = Engine::current().random().range(1, total + 1);
    int sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        if (sum > a) return static_cast<int>(i);
    }
    return 0;
}

std::vector<int> WeightedPick::Distinct(int n, int count) {
    std::vector<int> values(static_cast<size_t>(std::max(n, 0)));
    std::iota(values.begin(), values.end(), 0);
    Random& random = Engine::current().random();
    // Fisher-Yates shuffle: the bound i + 1 is exclusive, so a value may also stay in place.
    for (int i = n - 1; i > 0; --i) std::swap(values[i], values[random.range(0, i + 1)]);
    values.resize(static_cast<size_t>(std::clamp(count, 0, std::max(n, 0))));
    return values;
}

}  // namespace gb

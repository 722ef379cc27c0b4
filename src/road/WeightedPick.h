#pragma once

#include <vector>

namespace gb {

// The two random picks of the road mode's spawners, drawn from the engine's random source.
class WeightedPick {
public:
    // Draws r in [0, sum of weights] and walks the weights, subtracting each miss; the first index j with
    // r < w[j], else the last index. -1 for an empty list.
    static int Inder(const std::vector<float>& weights);
    // Draws a in 1..total and returns the first index whose running sum exceeds a, else 0.
    static int rand(const std::vector<int>& weights, int total);
    // count distinct values of 0..n-1 in random order (all of them when count >= n).
    static std::vector<int> Distinct(int n, int count);
};

}  // namespace gb

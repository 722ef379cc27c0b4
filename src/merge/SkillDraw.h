#pragma once

#include <vector>

namespace gb {

class Random;

// What the nine cells of a skill reel offer.
class SkillDraw {
public:
    static constexpr int kCells = 9;

    // Nine ids: distinct candidates drawn uniformly without replacement while any remain; cells still empty
    // then take the fillers, each once in a random order before any repeats. Fewer than nine only when both
    // lists run dry (no fillers).
    static std::vector<int> Nine(std::vector<int> candidates, const std::vector<int>& fillers, Random& random);
};

}  // namespace gb

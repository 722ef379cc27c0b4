/*
 * Fills a reel by drawing ids at random, first from a shrinking copy of the candidates, then from
 * the fillers in shuffled rounds.
 */
#include "merge/SkillDraw.h"

#include "engine/Random.h"

namespace gb {
namespace {

// Takes a uniformly random element out of pool.
int takeRandom(std::vector<int>& pool, Random& random) {
    const auto index = static_cast<size_t>(random.range(0, static_cast<int>(pool.size())));
    const int id = pool[index];
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
    return id;
}

}  // namespace

std::vector<int> SkillDraw::Nine(std::vector<int> candidates, const std::vector<int>& fillers, Random& random) {
    std::vector<int> drawn;
    while (drawn.size() < kCells && !candidates.empty()) drawn.push_back(takeRandom(candidates, random));
    std::vector<int> round;
    while (drawn.size() < kCells && !fillers.empty()) {
        // Refilled only once used up: with 2 candidates and 3 fillers, the 7 open cells take two
        // full rounds and one filler more.
        if (round.empty()) round = fillers;
        drawn.push_back(takeRandom(round, random));
    }
    return drawn;
}

}  // namespace gb

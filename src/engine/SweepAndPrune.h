#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Rect.h"

namespace gb {

// Broad phase: the pairs of rectangles that overlap, found by sorting on the left edge and sweeping along x.
class SweepAndPrune {
public:
    using Pair = std::pair<std::uint32_t, std::uint32_t>;

    // Replaces pairs with the index pairs of overlapping bounds; each pair appears once.
    void findPairs(const std::vector<Rect>& bounds, std::vector<Pair>& pairs);

private:
    // A rectangle's extent and index, sorted and swept by value so that the sweep follows no index.
    struct Span {
        float minX, maxX, minY, maxY;
        std::uint32_t index;
    };
    std::vector<Span> mOrder;
};

}  // namespace gb

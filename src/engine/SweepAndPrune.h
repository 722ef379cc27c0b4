#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Rect.h"

namespace gb {

// Broad phase: the pairs of rectangles that overlap, found by sorting on the left edge and sweeping along x. Only
// pairs with an active side are wanted: the sweep steps over passive rectangles while it looks for partners of a
// passive one, so two passive ones are never compared.
class SweepAndPrune {
public:
    using Pair = std::pair<std::uint32_t, std::uint32_t>;
    struct Box {
        Rect bounds;
        bool active = true;
    };

    // Replaces pairs with the index pairs of overlapping boxes of which at least one is active; each pair appears
    // once.
    void findPairs(const std::vector<Box>& boxes, std::vector<Pair>& pairs);

private:
    // A rectangle's extent and index, sorted and swept by value so that the sweep follows no index.
    struct Span {
        float minX, maxX, minY, maxY;
        std::uint32_t index;
        bool active;
    };
    std::vector<Span> mOrder;
    std::vector<std::uint32_t> mNextActive;  // by place in mOrder: the place of the first active span from there
};

}  // namespace gb

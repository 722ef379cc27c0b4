/*
 * Sorts the boxes by left edge, then pairs each one with later ones until their left edges pass
 * its right edge. The working vectors are members, so their storage is reused between calls.
 */
#include "engine/SweepAndPrune.h"

#include <algorithm>

namespace gb {

void SweepAndPrune::findPairs(const std::vector<Box>& boxes, std::vector<Pair>& pairs) {
    pairs.clear();
    mOrder.clear();
    for (std::uint32_t i = 0; i < boxes.size(); ++i) {
        const Rect& r = boxes[i].bounds;
        mOrder.push_back({r.x, r.x + r.width, r.y, r.y + r.height, i, boxes[i].active});
    }
    std::sort(mOrder.begin(), mOrder.end(), [](const Span& a, const Span& b) { return a.minX < b.minX; });
    const auto size = static_cast<std::uint32_t>(mOrder.size());
    mNextActive.resize(size + 1);
    mNextActive[size] = size;
    // Filled from the back, with size as the end mark: passive, active, passive gives 1, 1, 3, 3.
    for (std::uint32_t k = size; k-- > 0;) mNextActive[k] = mOrder[k].active ? k : mNextActive[k + 1];
    for (std::uint32_t k = 0; k < size; ++k) {
        const Span& a = mOrder[k];
        // A passive span looks only at the active ones after it.
        const auto next = [&](std::uint32_t m) { return a.active ? m : mNextActive[m]; };
        // The sort lets the sweep stop at the first span starting beyond a.maxX; touching edges
        // still count as overlap.
        for (std::uint32_t m = next(k + 1); m < size && mOrder[m].minX <= a.maxX; m = next(m + 1)) {
            const Span& b = mOrder[m];
            if (a.minY <= b.maxY && b.minY <= a.maxY) pairs.emplace_back(a.index, b.index);
        }
    }
}

}  // namespace gb

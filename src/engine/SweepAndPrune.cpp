#include "engine/SweepAndPrune.h"

#include <algorithm>

namespace gb {

void SweepAndPrune::findPairs(const std::vector<Rect>& bounds, std::vector<Pair>& pairs) {
    pairs.clear();
    mOrder.clear();
    for (std::uint32_t i = 0; i < bounds.size(); ++i) {
        const Rect& r = bounds[i];
        mOrder.push_back({r.x, r.x + r.width, r.y, r.y + r.height, i});
    }
    std::sort(mOrder.begin(), mOrder.end(), [](const Span& a, const Span& b) { return a.minX < b.minX; });
    for (size_t k = 0; k < mOrder.size(); ++k) {
        const Span& a = mOrder[k];
        for (size_t m = k + 1; m < mOrder.size() && mOrder[m].minX <= a.maxX; ++m) {
            const Span& b = mOrder[m];
            if (a.minY <= b.maxY && b.minY <= a.maxY) pairs.emplace_back(a.index, b.index);
        }
    }
}

}  // namespace gb

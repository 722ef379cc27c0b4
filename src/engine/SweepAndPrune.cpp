#include "engine/SweepAndPrune.h"

#include <algorithm>
#include <numeric>

namespace gb {

void SweepAndPrune::findPairs(const std::vector<Rect>& bounds, std::vector<Pair>& pairs) {
    pairs.clear();
    mOrder.resize(bounds.size());
    std::iota(mOrder.begin(), mOrder.end(), 0u);
    std::sort(mOrder.begin(), mOrder.end(),
              [&](std::uint32_t a, std::uint32_t b) { return bounds[a].x < bounds[b].x; });
    for (size_t k = 0; k < mOrder.size(); ++k) {
        const Rect& a = bounds[mOrder[k]];
        const float right = a.x + a.width;
        for (size_t m = k + 1; m < mOrder.size() && bounds[mOrder[m]].x <= right; ++m) {
            const Rect& b = bounds[mOrder[m]];
            if (a.y <= b.y + b.height && b.y <= a.y + a.height) pairs.emplace_back(mOrder[k], mOrder[m]);
        }
    }
}

}  // namespace gb

/*
 * Places grid children by their index alone, ignoring their own sizes, and reports the space the
 * cells take.
 */
#include "engine/GridLayoutGroup.h"

#include <algorithm>

namespace gb {

void GridLayoutGroup::setColumnCount(int count) {
    // arrange() divides by the column count, so it must never reach 0.
    mColumnCount = std::max(1, count);
}

void GridLayoutGroup::arrange(const std::vector<RectTransform*>& children, std::vector<Placement>& places,
                              Vec2& extent) const {
    places.clear();
    const Vec2 step = mCellSize + spacing();
    for (size_t i = 0; i < children.size(); ++i) {
        auto col = static_cast<float>(i % static_cast<size_t>(mColumnCount));
        auto row = static_cast<float>(i / static_cast<size_t>(mColumnCount));
        places.push_back({{col * step.x, row * step.y}, mCellSize});
    }
    const auto n = static_cast<int>(children.size());
    const int cols = std::min(n, mColumnCount), rows = (n + mColumnCount - 1) / mColumnCount;
    // Each step includes a gap, so the one after the last cell is taken off: five cells of 100 in
    // two columns with spacing 10 make three rows, 210 by 320.
    extent = {cols > 0 ? cols * step.x - spacing().x : 0, rows > 0 ? rows * step.y - spacing().y : 0};
}

}  // namespace gb

#pragma once

#include "engine/LayoutGroup.h"

namespace gb {

// Cells of one size in rows of a fixed number of columns, filled left to right, then top to bottom.
class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 cellSize() const { return mCellSize; }
    void setCellSize(Vec2 size) { mCellSize = size; }
    int columnCount() const { return mColumnCount; }
    void setColumnCount(int count);

protected:
    void arrange(const std::vector<RectTransform*>& children, std::vector<Placement>& places,
                 Vec2& extent) const override;

private:
    Vec2 mCellSize{100, 100};
    int mColumnCount = 1;
};

}  // namespace gb

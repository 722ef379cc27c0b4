/*
 * Lays children end to end along one axis and reports the box they fill.
 */
#include "engine/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/RectTransform.h"

namespace gb {

void LinearLayoutGroup::arrange(const std::vector<RectTransform*>& children, std::vector<Placement>& places,
                                Vec2& extent) const {
    const bool across = mAxis == Axis::Horizontal;
    places.clear();
    float cursor = 0, thickness = 0;
    for (RectTransform* child : children) {
        Vec2 size = child->size();
        places.push_back({across ? Vec2{cursor, 0} : Vec2{0, cursor}, size});
        cursor += (across ? size.x + spacing().x : size.y + spacing().y);
        thickness = std::max(thickness, across ? size.y : size.x);
    }
    // The loop adds a spacing after the last child too, so one comes off: widths 10 and 20 with
    // spacing 5 leave the cursor at 40 and the length at 35.
    float length = children.empty() ? 0 : cursor - (across ? spacing().x : spacing().y);
    extent = across ? Vec2{length, thickness} : Vec2{thickness, length};
}

}  // namespace gb

#pragma once

#include "engine/LinearLayoutGroup.h"

namespace gb {

// Children in a column, top to bottom.
class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(Axis::Vertical) {}
};

}  // namespace gb

#pragma once

#include "engine/LinearLayoutGroup.h"

namespace gb {

// Children in a row, left to right.
class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(Axis::Horizontal) {}
};

}  // namespace gb

#pragma once

#include "engine/LayoutGroup.h"

namespace gb {

// Children one after another along an axis, each keeping its own size, separated by the spacing along it.
class LinearLayoutGroup : public LayoutGroup {
public:
    enum class Axis { Horizontal, Vertical };
    explicit LinearLayoutGroup(Axis axis) : mAxis(axis) {}

protected:
    void arrange(const std::vector<RectTransform*>& children, std::vector<Placement>& places,
                 Vec2& extent) const override;

private:
    Axis mAxis;
};

}  // namespace gb

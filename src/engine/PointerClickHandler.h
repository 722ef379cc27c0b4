#pragma once

namespace gb {

struct PointerEventData;

// Implemented by a component that wants to know when a finger went down and up on the object without dragging. The
// event goes to the nearest object up the parent chain of the hit object that has an enabled handler of this kind.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(const PointerEventData& data) = 0;
};

}  // namespace gb

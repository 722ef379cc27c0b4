#pragma once

namespace gb {

struct PointerEventData;

// Implemented by a component that wants to know when a finger pressed on the object moved past the drag threshold. The
// event goes to the nearest object up the parent chain of the hit object that has an enabled handler of this kind.
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void onBeginDrag(const PointerEventData& data) = 0;
};

}  // namespace gb

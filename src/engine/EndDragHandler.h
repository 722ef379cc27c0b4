#pragma once

namespace gb {

struct PointerEventData;

// Implemented by a component that wants to know when the finger dragging the object is lifted. The event goes to the
// nearest object up the parent chain of the hit object that has an enabled handler of this kind.
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void onEndDrag(const PointerEventData& data) = 0;
};

}  // namespace gb

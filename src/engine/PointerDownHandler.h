#pragma once

namespace gb {

struct PointerEventData;

// Implemented by a component that wants to know when a finger goes down on the object or a child. The event goes to the
// nearest object up the parent chain of the hit object that has an enabled handler of this kind.
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(const PointerEventData& data) = 0;
};

}  // namespace gb

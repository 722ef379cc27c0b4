#pragma once

namespace gb {

struct PointerEventData;

// Implemented by a component that wants to know when the finger that pressed the object is lifted, wherever it is. The
// event goes to the nearest object up the parent chain of the hit object that has an enabled handler of this kind.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(const PointerEventData& data) = 0;
};

}  // namespace gb

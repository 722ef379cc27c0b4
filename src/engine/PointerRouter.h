#pragma once

#include <map>

#include "engine/Handle.h"
#include "engine/PointerEventData.h"
#include "engine/Vec2.h"

namespace gb {

class GameObject;

// Delivers one finger's presses, clicks and drags to the interface like a phone does. The press goes to the
// nearest object up the parent chain of the topmost hit that handles presses; a click needs the finger to go
// down and up on the same click handler without a drag; a drag begins once the finger moves past the
// threshold and then belongs to the object that handles drags, so a scroll view wins over its buttons.
class PointerRouter {
public:
    static constexpr float kDragThreshold = 10;  // screen pixels

    // The interface object under the screen point, or null.
    static GameObject* hitTest(Vec2 screen);

    void down(int pointerId, Vec2 screen, GameObject* hit);
    void move(int pointerId, Vec2 screen);
    void up(int pointerId, Vec2 screen);
    bool isPressed(int pointerId) const { return mPointers.contains(pointerId); }

private:
    struct Pointer {
        PointerEventData data;
        Handle<GameObject> click;
        bool eligibleForClick = true;
    };
    static void track(Pointer& pointer, Vec2 screen);

    std::map<int, Pointer> mPointers;
};

}  // namespace gb

#pragma once

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Vec2.h"

namespace gb {

// What a pointer handler learns about the finger: positions in screen pixels (origin top left, y down) and in
// the world, and the objects the press and the drag went to (handles: they may be gone by the time a
// handler looks).
struct PointerEventData {
    int pointerId = 0;
    Vec2 position;       // screen
    Vec2 pressPosition;  // screen, where the finger went down
    Vec2 delta;          // screen movement since the last event of this finger
    Vec2 worldPosition;
    Vec2 pressWorldPosition;
    Handle<GameObject> hit;           // topmost interface object under the finger now
    Handle<GameObject> pointerPress;  // the object that handled the press
    Handle<GameObject> pointerDrag;   // the object that handles the drag
    bool dragging = false;
};

}  // namespace gb

#pragma once

#include "engine/Vec2.h"

namespace gb {

enum class TouchPhase { Began, Moved, Stationary, Ended };

// One finger on the screen during a frame (the mouse is finger 0), in screen pixels.
struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;  // movement since the last frame
    TouchPhase phase = TouchPhase::Began;
    bool startedOverUi = false;  // went down on a raycast target of the interface
};

}  // namespace gb

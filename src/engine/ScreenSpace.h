#pragma once

#include "engine/Rect.h"
#include "engine/Vec2.h"

namespace gb {

class RectTransform;

// Screen pixels (origin top left, y down) and world units through the main camera; without a camera, the
// view the canvases assume (centred on the origin, half-height 5).
class ScreenSpace {
public:
    static Vec2 screenToWorld(Vec2 screen);
    static Vec2 worldToScreen(Vec2 world);
    // The world-space box around an interface rectangle.
    static Rect worldBounds(const RectTransform& rect);
};

}  // namespace gb

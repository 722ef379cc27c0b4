#pragma once

#include <vector>

#include "engine/Vec2.h"

namespace gb {

class Graphic;

// Finds what the pointer touches: the raycast-target graphics of the loaded scenes, in the order they are
// drawn, the last drawn on top.
class UiRaycaster {
public:
    // Enabled graphics on objects active in the hierarchy, in draw order.
    static std::vector<Graphic*> graphicsInDrawOrder();
    // The topmost graphic hit at the world point, or null.
    static Graphic* raycast(Vec2 world);
};

}  // namespace gb

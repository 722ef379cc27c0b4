#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/Rect.h"

namespace gb {

class GameObject;

// Clips the drawing and the hit-testing of an interface object's descendants to its rectangle.
class RectMask : public Component {
public:
    // The intersection of the world rectangles of every enabled mask on the object and its ancestors, or
    // nothing when none clips it.
    static std::optional<Rect> clipFor(const GameObject& object);
};

}  // namespace gb

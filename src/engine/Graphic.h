#pragma once

#include <optional>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/DrawCommand.h"
#include "engine/Drawable.h"
#include "engine/Rect.h"
#include "engine/Vec2.h"

namespace gb {

class Canvas;

// Base of the interface's visible pieces: a colour over the object's rectangle. It draws in the order of its
// nearest canvas (hierarchy order breaks ties) and, as a raycast target, receives the pointer.
class Graphic : public Component, public Drawable {
public:
    Color color() const { return mColor; }
    void setColor(Color c) { mColor = c; }
    bool raycastTarget() const { return mRaycastTarget; }
    void setRaycastTarget(bool target) { mRaycastTarget = target; }
    // A state tint (pressed, disabled) set by the widget that owns the graphic; multiplied into the colour.
    Color tint() const { return mTint; }
    void setTint(Color c) { mTint = c; }

    // The nearest canvas up the parent chain, or null.
    Canvas* canvas() const;
    int drawOrder() const;
    // Whether the pointer at this world point hits the graphic: a raycast target whose rectangle and clip
    // contain the point.
    bool raycast(Vec2 world) const;

    void draw(DrawList& list) const final;

protected:
    // Fills in what the kind of graphic draws; placement, colour, order and clip are already set.
    virtual void fill(DrawCommand& command) const = 0;

private:
    Color mColor;
    Color mTint;
    bool mRaycastTarget = true;
};

}  // namespace gb

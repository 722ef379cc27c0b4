#pragma once

#include "engine/Component.h"
#include "engine/Vec2.h"

namespace gb {

class Camera;

// Root of an interface: a rectangle 1080 units wide (height from the screen's aspect) that fills the main
// camera's view, so every interface object also has a world position. Canvas units and world units convert
// through the root's transform; at 9:16 with a camera half-height of 5 the 1920-unit height is 10 world units.
class Canvas : public Component {
public:
    static constexpr float kReferenceWidth = 1080;

    int sortingOrder() const { return mSortingOrder; }
    void setSortingOrder(int order) { mSortingOrder = order; }

    // Canvas units of the whole canvas for the current screen.
    Vec2 size() const;
    // World units per canvas unit.
    float worldPerUnit() const;
    // Places a root canvas over the camera's view (without its shake) for the current screen; a canvas nested in
    // another interface object only sets the draw order of its children and keeps its placement.
    void refresh();
    bool isRoot() const;

    Vec2 canvasToWorld(Vec2 canvasPoint) const;
    Vec2 worldToCanvas(Vec2 world) const;
    Vec2 screenToCanvas(Vec2 screen) const;

    void awake() override { refresh(); }
    void onEnable() override;
    void onDisable() override;

private:
    int mSortingOrder = 0;
};

}  // namespace gb

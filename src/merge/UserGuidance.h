#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Vec2.h"

namespace gb {

class RectTransform;

// The tutorial's highlight mask (GameInst<UserGuidance>): four dark panels, each stretched over the whole
// canvas, laid around one interface rectangle so that only it stays lit and takes taps.
class UserGuidance : public Component {
public:
    Handle<RectTransform> left, top, right, bottom;
    Handle<RectTransform> mastRect;

    // Frames rect: the panels meet its edges, whatever its pivot.
    void OnMaskRectShow(const RectTransform& rect);

    // Offsets of a panel stretched over its parent: lower-left corner from the parent's lower-left, upper-right
    // corner from the parent's upper-right (negative inward).
    static void SetOffsets(RectTransform& panel, Vec2 offsetMin, Vec2 offsetMax);
};

}  // namespace gb

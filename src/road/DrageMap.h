#pragma once

#include "engine/Component.h"
#include "engine/DragHandler.h"
#include "engine/Handle.h"
#include "engine/PointerDownHandler.h"
#include "engine/RectTransform.h"

namespace gb {

// The draggable level map. On its first frame it centres the map on the selected level, on the second it
// clamps into its bounds; dragging moves it with the finger while it lies within the bounds, and every drag
// clamps it back, each axis on its own.
class DrageMap : public Component, public PointerDownHandler, public DragHandler {
public:
    enum class MoveState { START = 0, NOMAL = 1 };

    int minX = -790;
    int maxX = 790;
    int minY = -850;
    int maxY = 220;

    void start() override;
    void update(float dt) override;
    void onPointerDown(const PointerEventData& data) override;
    void onDrag(const PointerEventData& data) override;

    MoveState curMoveState() const { return mCurMoveState; }

private:
    // The pointer in the parent rectangle's local space.
    Vec2 PointerInParent(const PointerEventData& data) const;
    bool WithinBounds(Vec2 p) const;
    void Clamp();

    Handle<Transform> mParentTransform;
    Vec2 mPointerStart;
    Vec2 mPanelStart;
    MoveState mCurMoveState = MoveState::START;
    bool mCentred = false;
};

}  // namespace gb

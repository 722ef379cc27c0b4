/*
 * Centres the map on the selected level during the first two updates, then settles in NOMAL and
 * moves only by dragging. A drag is measured from the panel and pointer positions saved on pointer
 * down, so onPointerDown has to come before onDrag.
 */
#include "road/DrageMap.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/PointerEventData.h"
#include "road/CarSceneManager.h"
#include "road/LevelItem.h"

namespace gb {

void DrageMap::start() {
    GameObject* parent = gameObject().parent();
    mParentTransform = parent ? &parent->transform() : nullptr;
}

void DrageMap::update(float /*dt*/) {
    if (mCurMoveState == MoveState::NOMAL) return;
    if (mCentred) {
        Clamp();
        mCurMoveState = MoveState::NOMAL;
        return;
    }
    // The items have started by now, so the selected level is known.
    Clamp();
    const CarSceneManager* manager =
        gameObject().parent() ? gameObject().parent()->getComponent<CarSceneManager>() : nullptr;
    const LevelItem* level = manager ? manager->lastLevel() : nullptr;
    RectTransform* target = rectTransform();
    // Moving the map by the opposite of the level's own position centres that level: one at (300,
    // -200) puts the map at (-300, 200). The result may lie outside the bounds until the next
    // update clamps it.
    if (target && level && level->rectTransform())
        target->setAnchoredPosition(-level->rectTransform()->anchoredPosition());
    mCentred = true;
}

void DrageMap::onPointerDown(const PointerEventData& data) {
    mPanelStart = transform().localPosition();
    // Taken in the parent's space because that does not move with the map; in the map's own space
    // each drag step would shift the reading it is based on.
    mPointerStart = PointerInParent(data);
}

void DrageMap::onDrag(const PointerEventData& data) {
    RectTransform* rect = rectTransform();
    if (!rect || !mParentTransform) return;
    const Vec2 offset = PointerInParent(data) - mPointerStart;
    // Start plus the whole offset, rather than a step per event, so clamping on the way does not
    // build up an error.
    if (WithinBounds(rect->anchoredPosition())) transform().setLocalPosition(mPanelStart + offset);
    Clamp();
}

Vec2 DrageMap::PointerInParent(const PointerEventData& data) const {
    const Transform* parent = mParentTransform.get();
    return parent ? parent->inverseTransformPoint(data.worldPosition) : data.worldPosition;
}

bool DrageMap::WithinBounds(Vec2 p) const {
    return p.x >= static_cast<float>(minX) && p.x <= static_cast<float>(maxX) && p.y >= static_cast<float>(minY) &&
           p.y <= static_cast<float>(maxY);
}

void DrageMap::Clamp() {
    RectTransform* rect = rectTransform();
    if (!rect) return;
    const Vec2 p = rect->anchoredPosition();
    rect->setAnchoredPosition({std::clamp(p.x, static_cast<float>(minX), static_cast<float>(maxX)),
                               std::clamp(p.y, static_cast<float>(minY), static_cast<float>(maxY))});
}

}  // namespace gb

/*
 * Derives an object's rectangle and local position from its parent's rectangle, its anchors, pivot
 * and offsets. Asking for a rectangle climbs the parents until a kept one of the current epoch, or
 * an object without a parent rectangle, ends the climb.
 */
#include "engine/RectTransform.h"

#include "engine/GameObject.h"

namespace gb {

Rect RectTransform::parentRect() const {
    Transform* p = parent();
    RectTransform* rt = p ? p->gameObject().rectTransform() : nullptr;
    return rt ? rt->rect() : Rect{};
}

Vec2 RectTransform::anchorSpan() const {
    return anchorSpanIn(parentRect());
}

Vec2 RectTransform::anchorSpanIn(const Rect& parent) const {
    // Equal anchors give a zero span, so the size is then sizeDelta alone.
    return parent.size().scaled(mAnchorMax - mAnchorMin);
}

// The parent's rectangle is looked up once: each lookup walks the whole parent chain.
Vec2 RectTransform::anchorReference() const {
    const Rect pr = parentRect();
    Vec2 lo = pr.min() + pr.size().scaled(mAnchorMin);
    // For a parent rectangle from (-100, -50) sized 200 by 100, anchors (0, 0) to (1, 1) and pivot
    // (0.5, 0.5), this is (-100, -50) + (100, 50) = (0, 0).
    return lo + anchorSpanIn(pr).scaled(mPivot);
}

Rect RectTransform::rect() const {
    const std::uint64_t epoch = rectsEpoch();
    // The shared epoch starts at 1 and rises, so a kept epoch of 0 forces a new computation.
    if (mRectEpoch != epoch) {
        const Vec2 size = anchorSpan() + mSizeDelta;
        mRect = {-mPivot.x * size.x, -mPivot.y * size.y, size.x, size.y};
        mRectEpoch = epoch;
    }
    return mRect;
}

void RectTransform::setSize(Vec2 size) {
    // The inverse of rect(): with an anchor span of 200, a wanted width of 150 stores -50.
    setSizeDelta(size - anchorSpan());
}

Vec2 RectTransform::computeLocalPosition() const {
    return anchorReference() + mAnchoredPosition;
}

void RectTransform::assignLocalPosition(Vec2 p) {
    mAnchoredPosition = p - anchorReference();
}

std::array<Vec2, 4> RectTransform::worldCorners() const {
    Rect r = rect();
    Affine2 m = localToWorld();
    return {m.apply({r.x, r.y}), m.apply({r.x, r.y + r.height}), m.apply({r.x + r.width, r.y + r.height}),
            m.apply({r.x + r.width, r.y})};
}

bool RectTransform::containsWorldPoint(Vec2 world) const {
    return rect().contains(worldToLocal().apply(world));
}

}  // namespace gb

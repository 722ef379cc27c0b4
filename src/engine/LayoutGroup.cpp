/*
 * Collects the active children, has arrange give each a place, and turns those places into
 * anchored positions. The two scratch lists are refilled on every call and matched by index, so
 * arrange must leave a place for each child in the same order.
 */
#include "engine/LayoutGroup.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace gb {

void LayoutGroup::collectActiveChildren() const {
    mChildren.clear();
    for (auto& child : gameObject().children())
        if (child->activeSelf() && !child->isDestroyed())
            if (RectTransform* rt = child->rectTransform()) mChildren.push_back(rt);
}

Vec2 LayoutGroup::preferredSize() const {
    Vec2 extent;
    collectActiveChildren();
    arrange(mChildren, mPlaces, extent);
    return extent + Vec2{mPadding.left + mPadding.right, mPadding.top + mPadding.bottom};
}

void LayoutGroup::layout() {
    RectTransform* own = rectTransform();
    if (!own) return;
    collectActiveChildren();
    Vec2 extent;
    arrange(mChildren, mPlaces, extent);
    if (mFitContent) own->setSize(extent + Vec2{mPadding.left + mPadding.right, mPadding.top + mPadding.bottom});
    for (size_t i = 0; i < mChildren.size(); ++i) {
        RectTransform& child = *mChildren[i];
        const Placement& p = mPlaces[i];
        child.setAnchors({0, 1});
        child.setSizeDelta(p.size);
        Vec2 topLeft{mPadding.left + p.offset.x, -(mPadding.top + p.offset.y)};
        Vec2 pivot = child.pivot();
        // Offsets run down while anchored y runs up, hence the minus signs. With padding left 10
        // and top 5, no offset, size 100x40 and a centred pivot, the corner is (10, -5) and the
        // position (60, -25).
        child.setAnchoredPosition({topLeft.x + pivot.x * p.size.x, topLeft.y - (1 - pivot.y) * p.size.y});
    }
}

}  // namespace gb

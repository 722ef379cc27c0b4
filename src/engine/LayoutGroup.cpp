#include "engine/LayoutGroup.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace gb {

std::vector<RectTransform*> LayoutGroup::activeChildren() const {
    std::vector<RectTransform*> found;
    for (auto& child : gameObject().children())
        if (child->activeSelf() && !child->isDestroyed())
            if (RectTransform* rt = child->rectTransform()) found.push_back(rt);
    return found;
}

Vec2 LayoutGroup::preferredSize() const {
    Vec2 extent;
    arrange(activeChildren(), extent);
    return extent + Vec2{mPadding.left + mPadding.right, mPadding.top + mPadding.bottom};
}

void LayoutGroup::layout() {
    RectTransform* own = rectTransform();
    if (!own) return;
    std::vector<RectTransform*> children = activeChildren();
    Vec2 extent;
    std::vector<Placement> places = arrange(children, extent);
    if (mFitContent) own->setSize(extent + Vec2{mPadding.left + mPadding.right, mPadding.top + mPadding.bottom});
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform& child = *children[i];
        const Placement& p = places[i];
        child.setAnchors({0, 1});
        child.setSizeDelta(p.size);
        Vec2 topLeft{mPadding.left + p.offset.x, -(mPadding.top + p.offset.y)};
        Vec2 pivot = child.pivot();
        child.setAnchoredPosition({topLeft.x + pivot.x * p.size.x, topLeft.y - (1 - pivot.y) * p.size.y});
    }
}

}  // namespace gb

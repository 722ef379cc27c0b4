#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "engine/Rect.h"
#include "engine/Transform.h"

namespace gb {

// Placement of an interface object inside its parent's rectangle, in canvas units.
// The pivot's local position is the anchor reference point plus anchoredPosition; the size is the anchors'
// span plus sizeDelta. An object without a parent rectangle (a canvas root) anchors to a zero-size point.
class RectTransform : public Transform {
public:
    Vec2 anchorMin() const { return mAnchorMin; }
    void setAnchorMin(Vec2 v) { change(mAnchorMin, v); }
    Vec2 anchorMax() const { return mAnchorMax; }
    void setAnchorMax(Vec2 v) { change(mAnchorMax, v); }
    void setAnchors(Vec2 v) { setAnchors(v, v); }
    void setAnchors(Vec2 lo, Vec2 hi) { change(mAnchorMin, lo), change(mAnchorMax, hi); }
    // Stretch over the whole parent rectangle.
    void stretch() { setAnchors({0, 0}, {1, 1}), change(mSizeDelta, {0, 0}), setAnchoredPosition({0, 0}); }
    Vec2 pivot() const { return mPivot; }
    void setPivot(Vec2 v) { change(mPivot, v); }
    Vec2 anchoredPosition() const { return mAnchoredPosition; }
    void setAnchoredPosition(Vec2 v) { mAnchoredPosition = v, markWorldStale(); }
    Vec2 sizeDelta() const { return mSizeDelta; }
    void setSizeDelta(Vec2 v) { change(mSizeDelta, v); }

    // The rectangle in the object's own space (the pivot at the origin). Kept until any rectangle's anchors,
    // pivot or size change, or until forgetRect.
    Rect rect() const;
    // Drops this kept rectangle (the object or an ancestor changed its parent); the caller drops those below.
    void forgetRect() { mRectEpoch = 0; }
    // Drops every kept rectangle.
    static void forgetRects() { sRectsEpoch.fetch_add(1, std::memory_order_relaxed); }
    // Changes whenever kept rectangles are dropped.
    static std::uint64_t rectsEpoch() { return sRectsEpoch.load(std::memory_order_relaxed); }
    Vec2 size() const { return rect().size(); }
    // Sets sizeDelta so that the rectangle has this size.
    void setSize(Vec2 size);
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vec2, 4> worldCorners() const;
    bool containsWorldPoint(Vec2 world) const;

protected:
    Vec2 computeLocalPosition() const override;
    void assignLocalPosition(Vec2 p) override;

private:
    static void change(Vec2& field, Vec2 v) {
        if (field == v) return;
        field = v;
        forgetRects();
    }
    Vec2 anchorReference() const;
    Rect parentRect() const;
    Vec2 anchorSpan() const;
    Vec2 anchorSpanIn(const Rect& parent) const;

    Vec2 mAnchorMin{0.5f, 0.5f};
    Vec2 mAnchorMax{0.5f, 0.5f};
    Vec2 mPivot{0.5f, 0.5f};
    Vec2 mAnchoredPosition;
    Vec2 mSizeDelta{100, 100};
    static inline std::atomic<std::uint64_t> sRectsEpoch{1};
    mutable std::uint64_t mRectEpoch = 0;  // the epoch mRect was computed in; 0: never
    mutable Rect mRect;
};

}  // namespace gb

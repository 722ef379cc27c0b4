#pragma once

#include "engine/BeginDragHandler.h"
#include "engine/DragHandler.h"
#include "engine/EndDragHandler.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Rect.h"
#include "engine/RectTransform.h"

namespace gb {

// A scroll view: dragging moves the content rectangle inside the viewport (the object's own rectangle unless
// one is set), along the enabled axes, kept so that the content covers the viewport (content smaller than
// the viewport stays at the top left). The viewport clips what is drawn and hit. With paging, a horizontal
// swipe snaps to whole pages (one page per viewport width unless a page width is set).
class ScrollRect : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    static constexpr float kSwipeFraction = 0.15f;  // of a page: the least swipe that turns a page

    RectTransform* content() const { return mContent.get(); }
    void setContent(RectTransform* content) { mContent = content; }
    // The viewport, by default the object's own rectangle.
    RectTransform* viewport() const;
    void setViewport(RectTransform* viewport);
    bool horizontal() const { return mHorizontal; }
    void setHorizontal(bool on) { mHorizontal = on; }
    bool vertical() const { return mVertical; }
    void setVertical(bool on) { mVertical = on; }

    bool paging() const { return mPaging; }
    void setPaging(bool on) { mPaging = on; }
    // Canvas units of one page; 0 means the viewport's width.
    float pageWidth() const;
    void setPageWidth(float width) { mPageWidth = width; }
    int pageCount() const;
    int currentPage() const { return mPage; }
    // Moves to the page (clamped), sliding there unless animate is false.
    void setPage(int page, bool animate = true);
    Event<int>& onPageChanged() { return mOnPageChanged; }
    // The page a release now would turn to (the current page when no drag is under way).
    int dragTargetPage() const;

    // How far the content is scrolled from its left and from its top, in viewport units.
    Vec2 scrollPosition() const;
    bool isDragging() const { return mDragging; }

    void awake() override;
    void lateUpdate(float dt) override;
    void onBeginDrag(const PointerEventData& data) override;
    void onDrag(const PointerEventData& data) override;
    void onEndDrag(const PointerEventData& data) override;

private:
    static constexpr float kSnapRate = 12;  // per second

    // The content's rectangle in viewport space.
    Rect contentInView() const;
    Vec2 pointerInView(Vec2 world) const;
    // Moves the content by a vector in viewport space.
    void moveContent(Vec2 viewDelta);
    Vec2 clampCorrection() const;
    // The page a horizontal swipe of `swipe` viewport units (negative: towards the next page) turns to.
    int pageAfterSwipe(float swipe) const;
    void approachPage(float dt);
    void ensureMask();

    Handle<RectTransform> mContent;
    Handle<RectTransform> mViewport;
    bool mHorizontal = true;
    bool mVertical = true;
    bool mPaging = false;
    float mPageWidth = 0;
    int mPage = 0;
    bool mDragging = false;
    Vec2 mDragStartPointer;
    Vec2 mDragStartScroll;
    Event<int> mOnPageChanged;
};

}  // namespace gb

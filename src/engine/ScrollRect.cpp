/*
 * Scrolls a content rectangle inside a viewport, freely or page by page. A drag stores the
 * starting pointer and scroll, moves the content from them and, when paging, ends by choosing a
 * page; lateUpdate then eases towards that page, or without paging pushes the content back within
 * its limits. Positions are measured in the viewport's local space, and moveContent turns a shift
 * there into the content's own coordinates. The geometry helpers below need a content, so callers
 * check for it first.
 */
#include "engine/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PointerEventData.h"
#include "engine/RectMask.h"

namespace gb {

RectTransform* ScrollRect::viewport() const {
    RectTransform* v = mViewport.get();
    return v ? v : rectTransform();
}

void ScrollRect::setViewport(RectTransform* viewport) {
    mViewport = viewport;
    ensureMask();
}

float ScrollRect::pageWidth() const {
    if (mPageWidth > 0) return mPageWidth;
    RectTransform* v = viewport();
    return v ? v->rect().width : 0;
}

int ScrollRect::pageCount() const {
    RectTransform* v = viewport();
    float pw = pageWidth();
    if (!v || !mContent || pw <= 0) return 1;
    float maxScroll = std::max(0.0f, contentInView().width - v->rect().width);
    // Content 1000 wide in a view and page of 300 can scroll 700; 700/300 rounds to 2, so there
    // are 3 pages.
    return static_cast<int>(std::round(maxScroll / pw)) + 1;
}

void ScrollRect::setPage(int page, bool animate) {
    int next = std::clamp(page, 0, pageCount() - 1);
    bool changed = next != mPage;
    mPage = next;
    // A step of zero time jumps straight to the page, before the listeners are told.
    if (!animate) approachPage(0);
    if (changed) mOnPageChanged.invoke(*this, "onPageChanged", mPage);
}

Vec2 ScrollRect::scrollPosition() const {
    RectTransform* v = viewport();
    if (!v || !mContent) return {};
    Rect view = v->rect(), c = contentInView();
    // Zero when the top left corners meet; x grows as the content moves left, y as it moves up.
    return {view.x - c.x, c.max().y - view.max().y};
}

void ScrollRect::awake() {
    ensureMask();
}

void ScrollRect::lateUpdate(float /*dt*/) {
    // During a drag the pointer alone moves the content, so snapping must wait.
    if (!mContent || mDragging) return;
    if (mPaging)
        approachPage(Engine::current().time().unscaledDeltaTime());
    else
        moveContent(clampCorrection());
}

void ScrollRect::onBeginDrag(const PointerEventData& data) {
    if (!mContent) return;
    mDragging = true;
    mDragStartPointer = pointerInView(data.pressWorldPosition);
    mDragStartScroll = scrollPosition();
}

void ScrollRect::onDrag(const PointerEventData& data) {
    if (!mDragging || !mContent) return;
    // Measured from the start of the drag, not from the last event, so movement lost to clamping
    // does not add up.
    Vec2 offset = pointerInView(data.worldPosition) - mDragStartPointer;
    Vec2 wanted{mHorizontal ? mDragStartScroll.x - offset.x : scrollPosition().x,
                mVertical ? mDragStartScroll.y + offset.y : scrollPosition().y};
    Vec2 now = scrollPosition();
    // Scroll x runs against the content's movement and scroll y runs with it, hence the opposite
    // signs.
    moveContent({now.x - wanted.x, wanted.y - now.y});
    moveContent(clampCorrection());
}

void ScrollRect::onEndDrag(const PointerEventData& data) {
    if (!mDragging) return;
    mDragging = false;
    if (!mPaging || !mContent) return;
    setPage(pageAfterSwipe(pointerInView(data.worldPosition).x - mDragStartPointer.x));
}

int ScrollRect::pageAfterSwipe(float swipe) const {
    float pw = pageWidth();
    int pages = 0;
    if (pw > 0 && std::fabs(swipe) > kSwipeFraction * pw)
        pages = std::max(1, static_cast<int>(std::round(std::fabs(swipe) / pw))) * (swipe < 0 ? 1 : -1);
    return std::clamp(mPage + pages, 0, pageCount() - 1);
}

int ScrollRect::dragTargetPage() const {
    if (!mDragging || !mContent) return mPage;
    // The content follows the pointer, so the scroll made so far is the swipe.
    return pageAfterSwipe(mDragStartScroll.x - scrollPosition().x);
}

Rect ScrollRect::contentInView() const {
    RectTransform* c = mContent.get();
    RectTransform* v = viewport();
    Affine2 toView = v->worldToLocal() * c->localToWorld();
    Rect r = c->rect();
    // Two opposite corners are enough while the content is not rotated against the viewport; the
    // min and max below handle a mirrored axis.
    Vec2 a = toView.apply(r.min()), b = toView.apply(r.max());
    return Rect::fromMinMax({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
}

Vec2 ScrollRect::pointerInView(Vec2 world) const {
    return viewport()->inverseTransformPoint(world);
}

void ScrollRect::moveContent(Vec2 viewDelta) {
    RectTransform* c = mContent.get();
    if (!c || (viewDelta.x == 0 && viewDelta.y == 0)) return;
    Vec2 world = viewport()->localToWorld().applyVector(viewDelta);
    Transform* parent = c->parent();
    Vec2 local = parent ? parent->worldToLocal().applyVector(world) : world;
    c->setAnchoredPosition(c->anchoredPosition() + local);
}

// The smallest shift that leaves no gap in the view. With a view from 0 to 300 and content from
// -750 to 250, the allowed shifts are 50 to 750, and the one nearest zero is 50. Content smaller
// than the view is aligned to the left and top.
Vec2 ScrollRect::clampCorrection() const {
    Rect view = viewport()->rect(), c = contentInView();
    Vec2 fix;
    if (c.width <= view.width)
        fix.x = view.x - c.x;
    else
        fix.x = std::clamp(0.0f, view.max().x - c.max().x, view.x - c.x);
    if (c.height <= view.height)
        fix.y = view.max().y - c.max().y;
    else
        fix.y = std::clamp(0.0f, view.max().y - c.max().y, view.y - c.y);
    return fix;
}

void ScrollRect::approachPage(float dt) {
    Vec2 fix = clampCorrection();
    moveContent({0, fix.y});
    float maxScroll = std::max(0.0f, contentInView().width - viewport()->rect().width);
    // The last page may be cut short: with a scroll limit of 500 and pages of 300, page 2 stops at
    // 500 instead of 600.
    float target = std::min(maxScroll, static_cast<float>(mPage) * pageWidth());
    float remaining = target - scrollPosition().x;
    // The exponential makes the easing independent of the frame rate: two half steps leave the
    // same remainder as one full step.
    float k = dt > 0 ? 1 - std::exp(-kSnapRate * dt) : 1;
    // The easing alone would never quite arrive, so the last half unit is closed at once.
    if (std::fabs(remaining) < 0.5f) k = 1;
    moveContent({-remaining * k, 0});
}

void ScrollRect::ensureMask() {
    RectTransform* v = viewport();
    if (v && !v->gameObject().getComponent<RectMask>()) v->gameObject().addComponent<RectMask>();
}

}  // namespace gb

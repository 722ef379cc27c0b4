/*
 * Turns a graphic's rectangle, colours and canvas order into a draw command, and tests the pointer
 * against the same rectangle and mask clip, so parts hidden by a mask take no taps.
 */
#include "engine/Graphic.h"

#include "engine/Canvas.h"
#include "engine/DrawList.h"
#include "engine/GameObject.h"
#include "engine/RectMask.h"
#include "engine/RectTransform.h"

namespace gb {

Canvas* Graphic::canvas() const {
    return gameObject().getComponentInParent<Canvas>();
}

int Graphic::drawOrder() const {
    Canvas* c = canvas();
    return c ? c->sortingOrder() : 0;
}

bool Graphic::raycast(Vec2 world) const {
    RectTransform* rt = rectTransform();
    if (!mRaycastTarget || !rt || !rt->containsWorldPoint(world)) return false;
    std::optional<Rect> clip = RectMask::clipFor(gameObject());
    return !clip || clip->contains(world);
}

void Graphic::draw(DrawList& list) const {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    DrawCommand c;
    c.toWorld = rt->localToWorld();
    c.rect = rt->rect();
    c.color = mColor * mTint;
    c.order = drawOrder();
    c.clipWorld = RectMask::clipFor(gameObject());
    // Called after the shared fields are set, so a derived graphic can read or change them before
    // the command is queued.
    fill(c);
    list.add(std::move(c));
}

}  // namespace gb

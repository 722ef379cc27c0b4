/*
 * A gesture is one down, some moves and one up, tied together by pointer id. The press decides
 * which objects get the press, the click and the drag, and keeps them as handles; later events go
 * to those objects and not to whatever lies under the finger. A move or up for an id without a
 * record does nothing.
 */
#include "engine/PointerRouter.h"

#include <string_view>

#include "engine/BeginDragHandler.h"
#include "engine/DragHandler.h"
#include "engine/EndDragHandler.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Lifecycle.h"
#include "engine/PointerClickHandler.h"
#include "engine/PointerDownHandler.h"
#include "engine/PointerUpHandler.h"
#include "engine/ScreenSpace.h"
#include "engine/UiRaycaster.h"

namespace gb {
namespace {
template <class H>
bool handles(const Component& c) {
    return c.isAlive() && c.isActiveAndEnabled() && ComponentCast::to<H>(c);
}

// The nearest object from start up the parent chain with an enabled handler of kind H.
template <class H>
GameObject* handlerOf(GameObject* start) {
    // The search includes start itself, and a null start gives null.
    for (GameObject* o = start; o; o = o->parent())
        for (auto& c : o->components())
            if (handles<H>(*c)) return o;
    return nullptr;
}

// Calls every enabled handler of kind H on the target, each inside the guard; stops when the target goes.
template <class H>
void deliver(const Handle<GameObject>& target, std::string_view callback, void (H::*method)(const PointerEventData&),
             const PointerEventData& data) {
    // The handle and the component count are read again on each pass, since a callback may destroy
    // the target or change its components, which would invalidate a kept pointer or iterator.
    for (size_t i = 0;; ++i) {
        GameObject* o = target.get();
        if (!o || i >= o->components().size()) return;
        Component& c = *o->components()[i];
        if (!handles<H>(c)) continue;
        Lifecycle::guard(c, callback, [&] { (ComponentCast::to<H>(c)->*method)(data); });
    }
}
}  // namespace

GameObject* PointerRouter::hitTest(Vec2 screen) {
    Graphic* g = UiRaycaster::raycast(ScreenSpace::screenToWorld(screen));
    return g ? &g->gameObject() : nullptr;
}

void PointerRouter::track(Pointer& p, Vec2 screen) {
    // The delta needs the old position, so it is taken before the overwrite.
    p.data.delta = screen - p.data.position;
    p.data.position = screen;
    p.data.worldPosition = ScreenSpace::screenToWorld(screen);
}

void PointerRouter::down(int pointerId, Vec2 screen, GameObject* hit) {
    // A new press replaces any record left under this id, which also makes it eligible for a click
    // again.
    Pointer& p = mPointers[pointerId] = {};
    PointerEventData& d = p.data;
    d.pointerId = pointerId;
    d.position = d.pressPosition = screen;
    d.worldPosition = d.pressWorldPosition = ScreenSpace::screenToWorld(screen);
    d.hit = hit;
    // The three searches are independent: with a button inside a scroll view, the press may go to
    // the button and the drag to the view. They finish before the callback, so it sees the
    // complete data.
    d.pointerPress = handlerOf<PointerDownHandler>(hit);
    d.pointerDrag = handlerOf<DragHandler>(hit);
    p.click = handlerOf<PointerClickHandler>(hit);
    deliver(d.pointerPress, "onPointerDown", &PointerDownHandler::onPointerDown, d);
}

void PointerRouter::move(int pointerId, Vec2 screen) {
    auto it = mPointers.find(pointerId);
    if (it == mPointers.end()) return;
    Pointer& p = it->second;
    track(p, screen);
    PointerEventData& d = p.data;
    // The distance is measured from the press, so slow movement adds up. After a press at (100,
    // 100), (106, 108) is exactly 10 away and starts nothing; (107, 108) is about 10.6 away and
    // starts the drag, which rules out a click.
    if (!d.dragging && d.pointerDrag && Vec2::distance(screen, d.pressPosition) > kDragThreshold) {
        d.dragging = true;
        p.eligibleForClick = false;
        deliver(d.pointerDrag, "onBeginDrag", &BeginDragHandler::onBeginDrag, d);
    }
    // Not an else: the move that begins a drag also sends its first onDrag.
    if (d.dragging) deliver(d.pointerDrag, "onDrag", &DragHandler::onDrag, d);
}

void PointerRouter::up(int pointerId, Vec2 screen) {
    auto it = mPointers.find(pointerId);
    if (it == mPointers.end()) return;
    // The record leaves the map before any callback runs, so isPressed() is already false there
    // and a new press on this id gets its own record.
    Pointer p = std::move(it->second);
    mPointers.erase(it);
    track(p, screen);
    PointerEventData& d = p.data;
    d.hit = hitTest(screen);
    deliver(d.pointerPress, "onPointerUp", &PointerUpHandler::onPointerUp, d);
    // The click handlers are compared, not the hit objects, so pressing one child of a button and
    // releasing over another still clicks.
    if (p.eligibleForClick && p.click && handlerOf<PointerClickHandler>(d.hit.get()) == p.click.get())
        deliver(p.click, "onPointerClick", &PointerClickHandler::onPointerClick, d);
    if (d.dragging) deliver(d.pointerDrag, "onEndDrag", &EndDragHandler::onEndDrag, d);
}

}  // namespace gb

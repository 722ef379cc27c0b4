/*
 * Queues pointer, text and key events as they arrive and replays them when a frame begins,
 * updating the finger list, the typing and the selection and passing pointer events to the router.
 * A lifted finger stays in the list as Ended for that frame and is erased when the next one
 * begins.
 */
#include "engine/Input.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/EscapeKeyButton.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace gb {

void Input::pointerDown(int pointerId, Vec2 screen) {
    mQueue.push_back({Kind::Down, pointerId, screen, {}, {}});
}

void Input::pointerMove(int pointerId, Vec2 screen) {
    mQueue.push_back({Kind::Move, pointerId, screen, {}, {}});
}

void Input::pointerUp(int pointerId, Vec2 screen) {
    mQueue.push_back({Kind::Up, pointerId, screen, {}, {}});
}

void Input::textInput(std::string_view utf8) {
    mQueue.push_back({Kind::Text, 0, {}, std::string(utf8), {}});
}

void Input::keyDown(Key key) {
    mQueue.push_back({Kind::Key, 0, {}, {}, key});
}

Touch Input::touch(int index) const {
    if (index < 0 || index >= touchCount()) {
        Log::warning("Input::touch: no finger " + std::to_string(index));
        return {};
    }
    return mTouches[static_cast<size_t>(index)];
}

void Input::beginFrame(float /*dt*/) {
    // Fingers lifted last frame go first; the rest are reset, so a finger without events this
    // frame reads Stationary with no movement.
    std::erase_if(mTouches, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& t : mTouches) t.phase = TouchPhase::Stationary, t.deltaPosition = {};
    mTyped.clear();
    std::vector<Queued> events;
    events.swap(mQueue);  // handlers may feed events; those wait for the next frame
    for (const Queued& e : events) dispatch(e);
}

void Input::dispatch(const Queued& e) {
    switch (e.kind) {
        case Kind::Down:
            press(e.pointerId, e.screen);
            break;
        case Kind::Move:
            trackFinger(e.pointerId, e.screen, false);
            mRouter.move(e.pointerId, e.screen);
            break;
        case Kind::Up:
            trackFinger(e.pointerId, e.screen, true);
            mRouter.up(e.pointerId, e.screen);
            break;
        case Kind::Text:
            mTyped.push_back({std::nullopt, e.text});
            break;
        case Kind::Key:
            // Escape closes the topmost window unless a widget being edited has the keyboard.
            if (e.key == Key::Escape && !mSelected.get() && EscapeKeyButton::pressTopmost()) break;
            mTyped.push_back({e.key, {}});
            break;
    }
}

// One hit test serves the touch record, the selection and the router, so all three agree on what
// was pressed. The selection is settled before the router hears of the press.
void Input::press(int pointerId, Vec2 screen) {
    GameObject* hit = PointerRouter::hitTest(screen);
    // A new press replaces any record with the same id, even one that ended earlier this frame, so
    // an id is listed at most once.
    std::erase_if(mTouches, [&](const Touch& t) { return t.fingerId == pointerId; });
    mTouches.push_back({pointerId, screen, {}, TouchPhase::Began, hit != nullptr});
    clearSelectionUnless(hit);
    mRouter.down(pointerId, screen, hit);
}

void Input::trackFinger(int pointerId, Vec2 screen, bool lifted) {
    auto it = std::find_if(mTouches.begin(), mTouches.end(), [&](const Touch& t) { return t.fingerId == pointerId; });
    // A move with no finger down, such as a hovering mouse, leaves the list alone; dispatch still
    // passes it to the router.
    if (it == mTouches.end() || it->phase == TouchPhase::Ended) return;
    // Movement adds up over the frame and must be taken before position is overwritten: x going
    // 10, 14, 20 gives a delta of 10.
    it->deltaPosition += screen - it->position;
    it->position = screen;
    // Began survives moves in the same frame, but a lift overrides it, so a tap that starts and
    // ends within one frame reads only as Ended.
    if (lifted)
        it->phase = TouchPhase::Ended;
    else if (it->phase != TouchPhase::Began)
        it->phase = TouchPhase::Moved;
}

void Input::clearSelectionUnless(const GameObject* hit) {
    Component* selected = mSelected.get();
    if (!selected) return;
    const GameObject& owner = selected->gameObject();
    // A press on the owner or on one of its descendants keeps the selection; a press on nothing
    // clears it.
    if (!hit || (hit != &owner && !hit->isChildOf(owner))) mSelected.reset();
}

}  // namespace gb

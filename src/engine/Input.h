#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/FrameSystem.h"
#include "engine/Handle.h"
#include "engine/PointerRouter.h"
#include "engine/Touch.h"
#include "engine/Vec2.h"

namespace gb {

class Component;

enum class Key { Backspace, Delete, Enter, Escape, Left, Right, Home, End, Tab };

// Pointer and keyboard input. The front end (or the headless driver) feeds events in screen pixels
// (origin top left, y down); they are dispatched at the start of the next frame, in the order fed: the
// interface gets its pointer events, the fingers are tracked for the frame and the typing is kept for the
// selected widget.
class Input : public FrameSystem {
public:
    // One piece of typing: a key or text.
    struct Typed {
        std::optional<Key> key;
        std::string text;
    };

    void pointerDown(int pointerId, Vec2 screen);
    void pointerMove(int pointerId, Vec2 screen);
    void pointerUp(int pointerId, Vec2 screen);
    void textInput(std::string_view utf8);
    void keyDown(Key key);

    void beginFrame(float dt) override;

    // The fingers of this frame, including those lifted during it (phase Ended); the mouse is finger 0.
    int touchCount() const { return static_cast<int>(mTouches.size()); }
    // Finger i of this frame; out of range: a logged default.
    Touch touch(int index) const;
    // This frame's typing, in order. An Escape that pressed a window's close button (EscapeKeyButton) is not in it.
    const std::vector<Typed>& typed() const { return mTyped; }

    // The widget that has the keyboard (an input field being edited), or null. A press anywhere outside it
    // clears it.
    Component* selected() const { return mSelected.get(); }
    void select(Component* component) { mSelected = component; }

private:
    enum class Kind { Down, Move, Up, Text, Key };
    struct Queued {
        Kind kind;
        int pointerId = 0;
        Vec2 screen;
        std::string text;
        Key key;
    };
    void dispatch(const Queued& event);
    void press(int pointerId, Vec2 screen);
    void trackFinger(int pointerId, Vec2 screen, bool lifted);
    void clearSelectionUnless(const GameObject* hit);

    std::vector<Queued> mQueue;
    std::vector<Touch> mTouches;
    std::vector<Typed> mTyped;
    Handle<Component> mSelected;
    PointerRouter mRouter;
};

}  // namespace gb

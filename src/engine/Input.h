#pragma once

#include <string_view>

#include "engine/FrameSystem.h"
#include "engine/Vec2.h"

namespace gb {

enum class Key { Backspace, Delete, Enter, Escape, Left, Right, Home, End, Tab };

// Pointer and keyboard input. The front end (or the headless driver) feeds events in screen pixels
// (origin top left, y down); they are dispatched at the start of the next frame.
class Input : public FrameSystem {
public:
    void pointerDown(int pointerId, Vec2 screen);
    void pointerMove(int pointerId, Vec2 screen);
    void pointerUp(int pointerId, Vec2 screen);
    void textInput(std::string_view utf8);
    void keyDown(Key key);

    void beginFrame(float dt) override;
};

}  // namespace gb

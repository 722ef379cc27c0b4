#include "engine/Input.h"

namespace gb {

void Input::pointerDown(int /*pointerId*/, Vec2 /*screen*/) {}
void Input::pointerMove(int /*pointerId*/, Vec2 /*screen*/) {}
void Input::pointerUp(int /*pointerId*/, Vec2 /*screen*/) {}
void Input::textInput(std::string_view /*utf8*/) {}
void Input::keyDown(Key /*key*/) {}
void Input::beginFrame(float /*dt*/) {}

}  // namespace gb

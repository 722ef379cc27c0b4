#include "engine/Input.h"

namespace gb {

void Input::beginFrame(float /*dt*/) {}

}  // namespace gb

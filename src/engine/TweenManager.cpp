#include "engine/TweenManager.h"

namespace gb {

void TweenManager::animate(float /*dt*/) {}

}  // namespace gb

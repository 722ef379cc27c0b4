#include "engine/AnimationSystem.h"

namespace gb {

void AnimationSystem::animate(float /*dt*/) {}

}  // namespace gb

/*
 * Passes the frame's dt on, skipping animators no longer alive or active and enabled.
 */
#include "engine/AnimationSystem.h"

#include "engine/Animator.h"

namespace gb {

void AnimationSystem::animate(float dt) {
    mAnimators.forEach([dt](Animator& animator) {
        if (animator.isAlive() && animator.isActiveAndEnabled()) animator.advance(dt);
    });
}

}  // namespace gb

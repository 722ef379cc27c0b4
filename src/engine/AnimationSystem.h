#pragma once

#include "engine/EnabledList.h"
#include "engine/FrameSystem.h"

namespace gb {

class Animator;

// Advances every enabled Animator once per frame, in the order they were enabled.
class AnimationSystem : public FrameSystem {
public:
    void animate(float dt) override;
    size_t animatorCount() const { return mAnimators.size(); }

private:
    friend class Animator;
    void add(Animator& animator) { mAnimators.add(animator); }
    void remove(Animator& animator) { mAnimators.remove(animator); }

    EnabledList<Animator> mAnimators;
};

}  // namespace gb

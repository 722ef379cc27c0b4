#pragma once

#include "engine/FrameSystem.h"

namespace gb {

class AnimationSystem : public FrameSystem {
public:
    void animate(float dt) override;
};

}  // namespace gb

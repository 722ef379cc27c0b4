#pragma once

#include "engine/FrameSystem.h"

namespace gb {

class TweenManager : public FrameSystem {
public:
    void animate(float dt) override;
};

}  // namespace gb

#pragma once

#include "engine/FrameSystem.h"

namespace gb {

class Physics2D : public FrameSystem {
public:
    void simulate(float dt) override;
};

}  // namespace gb

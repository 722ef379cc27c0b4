#pragma once

#include "engine/FrameSystem.h"

namespace gb {

class Input : public FrameSystem {
public:
    void beginFrame(float dt) override;
};

}  // namespace gb

#pragma once

#include "engine/Component.h"

namespace gb {

// Returns its object to the pool once it has fallen far below the road.
class AutoDestroySpawn : public Component {
public:
    static constexpr float kLowEnd = -100;
    void update(float dt) override;
};

}  // namespace gb

#pragma once

#include "engine/Component.h"

namespace gb {

// An obstacle of the endless war: moves down with the road (not in PAUSE, GAMEOVER, SUCCESS and RELIFE).
class ObstacleMove : public Component {
public:
    void update(float dt) override;
};

}  // namespace gb

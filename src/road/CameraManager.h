#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Transform.h"

namespace gb {

class Transform;

// Keeps the battle camera over the road: its x follows the player car's x at 0.3 of the way.
class CameraManager : public Component {
public:
    static constexpr float kFollow = 0.3f;

    void setHero(Transform* hero) { mHero = hero; }
    void lateUpdate(float dt) override;

private:
    Handle<Transform> mHero;
};

}  // namespace gb

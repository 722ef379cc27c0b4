#pragma once

#include "engine/Component.h"

namespace gb {

// The roadside layer: scrolls down with the scenery (frozen in PAUSE and RELIFE); level-mode obstacles ride on it.
class ShadowMove : public Component {
public:
    void update(float dt) override;
};

}  // namespace gb

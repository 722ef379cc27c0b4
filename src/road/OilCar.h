#pragma once

#include "engine/Component.h"

namespace gb {

// On an oil explosion: every car it touches on the car layer, bosses excepted, is brought to zero health, so
// oil explosions chain through nearby cars.
class OilCar : public Component {
public:
    void onTriggerEnter2D(Collider2D& other) override;
};

}  // namespace gb

#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace gb {

class GameObject;

// A missile carrier: after its delay it shows the warning marker (child 0) in its lane, inside the view below the
// display's top bar even when the carrier waits above it; once the marker has raised
// isMissileShoot, it drops its missile 1.5 s later, 10 units above itself, and returns to the pool.
class MissileEnemy : public Component {
public:
    static constexpr float kLaunchTime = 1.5f;
    static constexpr float kLaunchHeight = 10;
    static constexpr const char* kMissileTemplate = "MissileFall";
    // Half the marker's height, kept clear of the top bar.
    static constexpr float kTipHalfHeight = 1;

    float delay = 0;
    Handle<GameObject> tip;
    std::string missile = kMissileTemplate;
    float showTimes = 0;
    bool isShowTip = false;
    float shootMissileTimes = 0;
    bool isMissileShoot = false;

    void MissileInit();
    // Shows the marker in the carrier's lane, inside the view.
    void ShowTip();

    void start() override;
    void update(float dt) override;
};

}  // namespace gb

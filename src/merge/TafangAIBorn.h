#pragma once

#include "engine/Component.h"

namespace gb {

// An enemy spawn point of the battle strip: every 15 to 30 s (the first time within 10 s) it takes a random
// enemy from the pool, places it here under the controller's enemy parent and gives it fresh health.
class TafangAIBorn : public Component {
public:
    float createAITime = 0;
    float times = 0;

    void awake() override;
    void update(float dt) override;

private:
    void CreateAI();
};

}  // namespace gb

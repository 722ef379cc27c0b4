#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "road/AICar.h"

namespace gb {

class GameObject;
class Image;

// The boss fight on the head-up display: a warning that blinks for a few seconds when the boss arrives, and the
// boss's health bar, shown while it lives.
class BossHud : public Component {
public:
    static constexpr float kWarningSeconds = 2.5f;
    static constexpr float kBlinkPeriod = 0.4f;

    void setWidgets(GameObject* warning, GameObject* bar, Image* fill);

    // The boss being fought, or null.
    AICar* boss() const { return mBoss.get(); }
    bool warningShown() const;

    void start() override;
    void update(float dt) override;

private:
    void FindBoss();

    Handle<GameObject> mWarning;
    Handle<GameObject> mBar;
    Handle<Image> mFill;
    Handle<AICar> mBoss;
    float mWarningLeft = 0;
};

}  // namespace gb

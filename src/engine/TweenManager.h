#pragma once

#include <memory>
#include <vector>

#include "engine/FrameSystem.h"
#include "engine/TweenHandle.h"

namespace gb {

class GameObject;

// Runs every tween after the components' updates. Tweens started during the pass (from a completion, say)
// first advance in the next frame. Ended tweens keep their storage for the next ones started.
class TweenManager : public FrameSystem {
public:
    void animate(float dt) override;
    // Advances every tween: by unscaledDt when it ignores the time scale, else by dt.
    void advance(float dt, float unscaledDt);

    TweenHandle start(TweenTarget target, float duration, Tween::Binder binder);
    // Ends every tween whose target is the object or one of its components.
    void killAll(const GameObject& target, bool complete = false);
    size_t activeCount() const;

private:
    std::vector<std::shared_ptr<Tween>> mTweens;
    std::vector<std::shared_ptr<Tween>> mFree;
};

}  // namespace gb

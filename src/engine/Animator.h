#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AnimatorController.h"
#include "engine/ClipPlayback.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Sprite.h"
#include "engine/Vec2.h"

namespace gb {

// Plays the states of a controller on its object. Each frame (the AnimationSystem's animate) it takes the
// first transition whose conditions hold, advances the state's clip by dt times speed, sends the clip's
// events to its object (GameObject::sendMessage) and applies the clip's tracks.
class Animator : public Component {
public:
    // Enters the controller's default state.
    void setController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return mController.get(); }

    // Starts the named state from its beginning; an unknown name is logged and changes nothing.
    void play(std::string_view state);
    // Empty when there is no controller.
    const std::string& currentState() const;
    // Passes of the current clip completed plus the fraction of the current one (1 at a non-looping end).
    float normalizedTime() const { return mPlayback.normalizedTime(); }
    float speed() const { return mSpeed; }
    void setSpeed(float speed);

    // A trigger stays set until a transition consumes it or it is reset.
    void setTrigger(const std::string& name);
    void resetTrigger(std::string_view name);
    void setBool(const std::string& name, bool value) { mBools[name] = value; }
    bool getBool(std::string_view name) const;

    // Where tint and alpha keys go; by default the object's SpriteRenderer.
    void setColorTarget(std::function<Color()> get, std::function<void(Color)> set);
    // Where sprite keys go; by default the object's SpriteRenderer.
    void setSpriteTarget(std::function<void(const Sprite*)> set) { mSetSprite = std::move(set); }

    void onEnable() final;
    void onDisable() final;

private:
    friend class AnimationSystem;
    using Transition = AnimatorController::Transition;

    void advance(float dt);
    void takeTransition();
    bool holds(const Transition& transition) const;
    void enter(const AnimatorController::State& state);
    void fire(const AnimationEvent& event);
    void applyPose();
    void applyColor(const AnimationClip& clip, float time);
    void applySprite(const Sprite* sprite);
    bool usesTrigger(std::string_view name) const;

    std::shared_ptr<const AnimatorController> mController;
    std::vector<const Transition*> mTransitions;  // the controller's valid ones
    const AnimatorController::State* mState = nullptr;
    ClipPlayback mPlayback;
    std::uint64_t mEntries = 0;  // counts state entries, so an event that changes the state ends the step
    float mSpeed = 1;
    std::set<std::string, std::less<>> mTriggers;
    std::map<std::string, bool, std::less<>> mBools;
    Vec2 mAppliedOffset;
    const Sprite* mAppliedSprite = nullptr;
    std::function<Color()> mGetColor;
    std::function<void(Color)> mSetColor;
    std::function<void(const Sprite*)> mSetSprite;
};

}  // namespace gb

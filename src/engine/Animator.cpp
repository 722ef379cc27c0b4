/*
 * Runs a controller as a state machine. setController filters the transitions and enters a first
 * state; advance then does a frame's work in a fixed order: transition, playback with its events,
 * pose. Events run other components' code, which may switch state, swap the controller or destroy
 * this component, so entering a state raises mEntries and advance compares it before using its
 * members again. Triggers and bools are kept between frames and read when transitions are tested.
 */
#include "engine/Animator.h"

#include "engine/AnimationSystem.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Lifecycle.h"
#include "engine/Log.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"

namespace gb {
namespace {

// currentState returns a reference, so the case without a state needs a string that outlives the
// call.
const std::string kNoState;

bool hasCondition(const AnimatorController::Transition& t) {
    return !t.trigger.empty() || !t.boolName.empty() || t.atEnd;
}

}  // namespace

void Animator::onEnable() {
    Engine::current().animation().add(*this);
}

void Animator::onDisable() {
    Engine::current().animation().remove(*this);
}

// mTransitions and mState point into the controller's vectors, so they are reset along with it,
// and those vectors must not be resized while in use. Triggers and bools survive the swap.
void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    mController = std::move(controller);
    mTransitions.clear();
    mState = nullptr;
    // Counted even if no state is entered below: an advance under way then skips applyPose, which
    // would dereference a null mState.
    ++mEntries;
    if (!mController) return;
    const AnimatorController& c = *mController;
    for (const Transition& t : c.transitions) {
        // Dropping unknown targets here is what lets takeTransition dereference the result of
        // findState without a check.
        if (!hasCondition(t) || !c.findState(t.to) || (!t.from.empty() && !c.findState(t.from))) {
            Log::warning("Animator on '" + gameObject().name() + "': transition '" + t.from + "' -> '" + t.to +
                         "' names an unknown state or has no condition; ignored");
            continue;
        }
        mTransitions.push_back(&t);
    }
    const AnimatorController::State* first = c.defaultState.empty() ? nullptr : c.findState(c.defaultState);
    if (!first && !c.defaultState.empty())
        Log::warning("Animator on '" + gameObject().name() + "': no default state '" + c.defaultState + "'");
    // A misspelt default falls back to the first state, just as an empty one does, but after a
    // warning.
    if (!first && !c.states.empty()) first = &c.states.front();
    if (first) enter(*first);
}

void Animator::play(std::string_view state) {
    const AnimatorController::State* found = mController ? mController->findState(state) : nullptr;
    if (!found) {
        Log::warning("Animator on '" + gameObject().name() + "': no state '" + std::string(state) + "'");
        return;
    }
    enter(*found);
}

const std::string& Animator::currentState() const {
    return mState ? mState->name : kNoState;
}

void Animator::setSpeed(float speed) {
    // Written as a negated comparison so that NaN is caught too; speed < 0 would let it through.
    if (!(speed >= 0)) {
        Log::warning("Animator on '" + gameObject().name() + "': speed " + std::to_string(speed) +
                     " cannot play; using 0");
        speed = 0;
    }
    mSpeed = speed;
}

bool Animator::usesTrigger(std::string_view name) const {
    for (const Transition* t : mTransitions)
        if (t->trigger == name) return true;
    return false;
}

void Animator::setTrigger(const std::string& name) {
    // Without a controller there are no transitions to check against, so the name is accepted and
    // stays set for a later setController.
    if (mController && !usesTrigger(name)) {
        Log::warning("Animator on '" + gameObject().name() + "': no transition uses trigger '" + name + "'");
        return;
    }
    mTriggers.insert(name);
}

void Animator::resetTrigger(std::string_view name) {
    if (auto it = mTriggers.find(name); it != mTriggers.end()) mTriggers.erase(it);
}

bool Animator::getBool(std::string_view name) const {
    auto it = mBools.find(name);
    // A bool that was never set reads as false, so a transition with boolValue false holds for it.
    return it != mBools.end() && it->second;
}

void Animator::setColorTarget(std::function<Color()> get, std::function<void(Color)> set) {
    mGetColor = std::move(get);
    mSetColor = std::move(set);
}

void Animator::enter(const AnimatorController::State& state) {
    mState = &state;
    // Entering the state already playing starts its clip again, so play can be used to restart it.
    mPlayback.start(state.clip);
    ++mEntries;
}

// A condition left empty is skipped, so a transition with none would hold every time;
// setController filters those out with hasCondition.
bool Animator::holds(const Transition& t) const {
    if (!t.trigger.empty() && !mTriggers.contains(t.trigger)) return false;
    if (!t.boolName.empty() && getBool(t.boolName) != t.boolValue) return false;
    if (t.atEnd && !mPlayback.finished()) return false;
    return true;
}

// Returns after the first match, so with A to B and B to C both holding, B is entered this frame
// and C no earlier than the next.
void Animator::takeTransition() {
    for (bool fromAny : {true, false}) {
        for (const Transition* t : mTransitions) {
            if (t->from.empty() != fromAny || (!fromAny && t->from != mState->name)) continue;
            // Without this, an any-state transition on a bool would enter its own target again
            // each frame and keep the clip at its start.
            if (fromAny && t->to == mState->name && t->trigger.empty()) continue;
            if (!holds(*t)) continue;
            // Spent only once the whole transition holds: a trigger whose bool or atEnd condition
            // fails stays set for later frames.
            if (!t->trigger.empty()) resetTrigger(t->trigger);
            enter(*mController->findState(t->to));
            return;
        }
    }
}

void Animator::advance(float dt) {
    if (!mState) return;
    // Kept for the step: an event may replace the controller that owns the clip being played.
    const std::shared_ptr<const AnimatorController> keep = mController;
    takeTransition();
    // Held in one place so the event sink captures a single reference and needs no allocation.
    struct Step {
        Animator* animator;
        Handle<Animator> self;
        std::uint64_t entry;
    } const step{this, Handle<Animator>(this), mEntries};
    // The two speeds multiply: dt 0.02 with animator speed 2 and state speed 0.5 advances the clip
    // by 0.02.
    mPlayback.advance(dt * mSpeed * mState->speed, [&step](const AnimationEvent& event) {
        step.animator->fire(event);
        // The handle is tested first because the event may have destroyed the animator; the other
        // two tests read its members.
        return step.self && step.self->isActiveAndEnabled() && step.self->mEntries == step.entry;
    });
    if (step.self && isActiveAndEnabled() && mEntries == step.entry) applyPose();
}

void Animator::fire(const AnimationEvent& event) {
    // Nothing has run when no component received the call, so the animator is still here to log it.
    if (!gameObject().sendMessage(event.method, event.argument))
        Log::warning("Animator on '" + gameObject().name() + "': no receiver for event '" + event.method +
                     "' of clip '" + mState->clip.name + "'");
}

void Animator::applyPose() {
    const AnimationClip& clip = mState->clip;
    const float time = mPlayback.time();
    Transform& t = transform();
    // The position track is an offset on top of wherever else the object is moved. With local x
    // 10, of which 2 was applied earlier, a new offset of 5 gives 10 + 5 - 2 = 13. A clip without
    // position keys samples as zero, which takes the previous clip's offset back out.
    const Vec2 offset = clip.position.empty() ? Vec2{} : clip.position.sample(time);
    if (offset != mAppliedOffset) {
        t.setLocalPosition(t.localPosition() + offset - mAppliedOffset);
        mAppliedOffset = offset;
    }
    // Scale and rotation replace the local values outright, so a following clip without these
    // tracks leaves the last sampled ones in place.
    if (!clip.scale.empty()) t.setLocalScale(clip.scale.sample(time));
    if (!clip.rotation.empty()) t.setLocalRotation(clip.rotation.sample(time));
    if (!clip.tint.empty() || !clip.alpha.empty()) applyColor(clip, time);
    if (!clip.sprite.empty()) applySprite(clip.sprite.sample(time));
}

void Animator::applyColor(const AnimationClip& clip, float time) {
    Lifecycle::guard(*this, "animation colour", [&] {
        SpriteRenderer* renderer = getComponent<SpriteRenderer>();
        if (!mSetColor && !renderer) return;
        // With alpha keys alone the current colour is read back and only its alpha changes; white
        // stands in when there is neither a getter nor a renderer.
        Color base = mGetColor ? mGetColor() : renderer ? renderer->color() : Color::white();
        Color c = clip.tint.empty() ? base : clip.tint.sample(time);
        if (!clip.alpha.empty()) c.a = clip.alpha.sample(time);
        if (mSetColor)
            mSetColor(c);
        else
            renderer->setColor(c);
    });
}

void Animator::applySprite(const Sprite* sprite) {
    // Compared with the last sprite sent, not the one shown: a sprite set elsewhere stays until
    // the track yields a different one.
    if (sprite == mAppliedSprite) return;
    mAppliedSprite = sprite;
    Lifecycle::guard(*this, "animation sprite", [&] {
        if (mSetSprite)
            mSetSprite(sprite);
        else if (SpriteRenderer* renderer = getComponent<SpriteRenderer>())
            renderer->setSprite(sprite);
    });
}

}  // namespace gb

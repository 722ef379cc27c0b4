/*
 * Drives one animation from delay to completion, one advance() per frame. Once the delay is over,
 * begin() lets the binder make the apply function; show() then feeds it eased progress until
 * finish() shows the end state and reports completion. Callbacks may destroy the target, so it is
 * looked up again after they run.
 */
#include "engine/Tween.h"

#include <cmath>

#include "engine/Lifecycle.h"

namespace gb {

Tween::Tween(TweenTarget target, float duration, Binder binder)
    : mTarget(std::move(target)), mDuration(duration > 0 ? duration : 0), mBinder(std::move(binder)) {}

void Tween::reuse(TweenTarget target, float duration, Binder binder) {
    // Saved across the assignment, which replaces the whole object, so the count raised by
    // release() carries on.
    const std::uint32_t generation = mGeneration;
    *this = Tween(std::move(target), duration, std::move(binder));
    mGeneration = generation;
}

void Tween::release() {
    mEnded = true;
    ++mGeneration;
    mBinder = nullptr;
    mApply = nullptr;
    mOnComplete = nullptr;
    mOnUpdate = nullptr;
}

void Tween::setLoops(int count, LoopType type) {
    mLoops = count == kInfinite ? kInfinite : std::max(count, 1);
    mLoopType = type;
}

const GameObject* Tween::targetObject() const {
    Component* target = mTarget.get();
    return target ? &target->gameObject() : nullptr;
}

// Runs a callback under the lifecycle guard and tells whether the target is still there
// afterwards.
template <class Body>
bool Tween::run(Component& target, const char* callback, Body&& body) {
    Lifecycle::guard(target, callback, body);
    return mTarget.get() != nullptr;
}

void Tween::begin(Component& target) {
    mBegun = true;
    if (mBinder) run(target, "tween start", [&] { mApply = mBinder(); });
}

float Tween::endProgress() const {
    // A yoyo of 2 loops ends back at 0, one of 3 loops at 1.
    bool endsBackwards = mLoopType == LoopType::Yoyo && mLoops != kInfinite && mLoops % 2 == 0;
    return endsBackwards ? 0.0f : 1.0f;
}

void Tween::show(Component& target, float rawProgress) {
    if (mApply && !run(target, "tween update", [&] { mApply(applyEase(mEase, rawProgress)); })) return;
    if (mOnUpdate) run(target, "tween onUpdate", [&] { mOnUpdate(); });
}

void Tween::finish(Component& target) {
    // Set before the callbacks, so a kill() from inside them returns at once and completion is not
    // reported twice.
    mEnded = true;
    show(target, endProgress());
    if (mOnComplete && mTarget.get()) run(target, "tween onComplete", [&] { mOnComplete(); });
}

bool Tween::advance(float dt) {
    Component* target = mTarget.get();
    if (mEnded || !target) {
        mEnded = true;
        return false;
    }
    if (mDelayLeft > 0) {
        // Time left over from the delay goes to the animation: 0.3 of delay and a step of 0.5
        // leave 0.2.
        float used = std::min(mDelayLeft, dt);
        mDelayLeft -= used;
        dt -= used;
        if (mDelayLeft > 0) return true;
    }
    if (!mBegun) begin(*target);
    if (!mTarget.get()) {
        mEnded = true;
        return false;
    }
    mElapsed += dt;
    if (mDuration <= 0 || (mLoops != kInfinite && mElapsed >= mDuration * mLoops)) {
        finish(*target);
        return false;
    }
    // Infinite loops keep an even number of periods so yoyo keeps its direction.
    if (mLoops == kInfinite) mElapsed = std::fmod(mElapsed, 2 * mDuration);
    float loop = std::floor(mElapsed / mDuration);
    float progress = mElapsed / mDuration - loop;
    // With a duration of 2 and 3.5 elapsed, loop is 1 and progress 0.75, so a yoyo shows 0.25.
    bool backwards = mLoopType == LoopType::Yoyo && static_cast<long>(loop) % 2 == 1;
    show(*target, backwards ? 1 - progress : progress);
    return !mEnded && mTarget.get();
}

void Tween::kill(bool complete) {
    if (mEnded) return;
    Component* target = mTarget.get();
    if (!complete || !target) {
        mEnded = true;
        return;
    }
    // Completing a tween that has not started still binds it first, or there would be nothing to
    // apply the end state with.
    if (!mBegun) begin(*target);
    if (mTarget.get())
        finish(*target);
    else
        mEnded = true;
}

}  // namespace gb

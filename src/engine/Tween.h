#pragma once

#include <cstdint>

#include "engine/Ease.h"
#include "engine/SmallFunction.h"
#include "engine/TweenTarget.h"

namespace gb {

enum class LoopType { Restart, Yoyo };

// One running tween: waits its delay, then drives eased progress 0..1 over its duration through the
// function that its binder returns (the binder runs when the delay ends, so start values are read then).
// Callbacks and the progress function run guarded; nothing runs once the target is gone.
class Tween {
public:
    // Sized for the tweens of Tweens: a binder holds a getter, a setter and the end value; its progress function
    // holds the setter and both ends.
    using Apply = SmallFunction<void(float progress), 112>;
    using Binder = SmallFunction<Apply(), 160>;
    using Callback = SmallFunction<void()>;
    static constexpr int kInfinite = -1;

    Tween(TweenTarget target, float duration, Binder binder);

    // Starts over as a new tween (its storage reused); handles to the tween it was stop reaching it.
    void reuse(TweenTarget target, float duration, Binder binder);
    // Drops the functions of an ended tween (and what they hold) until it is reused.
    void release();
    // Counts the tweens this storage has been; a handle reaches the tween only while it matches.
    std::uint32_t generation() const { return mGeneration; }

    void setDelay(float seconds) { mDelayLeft = seconds > 0 ? seconds : 0; }
    void setEase(Ease ease) { mEase = ease; }
    // count plays (kInfinite: forever; below 1: once); Yoyo plays every second loop backwards.
    void setLoops(int count, LoopType type);
    void setIgnoreTimeScale(bool ignore) { mIgnoreTimeScale = ignore; }
    bool ignoresTimeScale() const { return mIgnoreTimeScale; }
    void setOnComplete(Callback callback) { mOnComplete = std::move(callback); }
    void setOnUpdate(Callback callback) { mOnUpdate = std::move(callback); }

    // Not ended and the target still there.
    bool isActive() const { return !mEnded && mTarget.get(); }
    // The object the target belongs to, or null once it is gone.
    const GameObject* targetObject() const;

    // Advances by dt seconds; false once the tween has ended.
    bool advance(float dt);
    // Ends the tween; complete jumps to the end value and calls the completion first.
    void kill(bool complete);

private:
    void begin(Component& target);
    void show(Component& target, float rawProgress);
    void finish(Component& target);
    float endProgress() const;
    template <class Body>
    bool run(Component& target, const char* callback, Body&& body);

    TweenTarget mTarget;
    float mDuration;
    Binder mBinder;
    Apply mApply;
    bool mBegun = false;
    bool mEnded = false;
    float mDelayLeft = 0;
    float mElapsed = 0;
    Ease mEase = Ease::OutQuad;  // the usual default of tweening libraries
    int mLoops = 1;
    LoopType mLoopType = LoopType::Restart;
    bool mIgnoreTimeScale = false;
    Callback mOnComplete;
    Callback mOnUpdate;
    std::uint32_t mGeneration = 0;
};

}  // namespace gb

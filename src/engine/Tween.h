#pragma once

#include <functional>

#include "engine/Ease.h"
#include "engine/TweenTarget.h"

namespace gb {

enum class LoopType { Restart, Yoyo };

// One running tween: waits its delay, then drives eased progress 0..1 over its duration through the
// function that its binder returns (the binder runs when the delay ends, so start values are read then).
// Callbacks and the progress function run guarded; nothing runs once the target is gone.
class Tween {
public:
    using Apply = std::function<void(float progress)>;
    using Binder = std::function<Apply()>;
    using Callback = std::function<void()>;
    static constexpr int kInfinite = -1;

    Tween(TweenTarget target, float duration, Binder binder);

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
    bool run(Component& target, const char* callback, const std::function<void()>& body);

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
};

}  // namespace gb

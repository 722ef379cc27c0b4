#pragma once

#include <memory>

#include "engine/Tween.h"

namespace gb {

// A caller's reference to a tween, with fluent set-up. Every call is safe after the tween has ended.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Tween> tween) : mTween(std::move(tween)) {}

    TweenHandle& setDelay(float seconds);
    TweenHandle& setEase(Ease ease);
    TweenHandle& setLoops(int count, LoopType type = LoopType::Restart);
    // Run on unscaled time (keeps moving while the time scale is 0).
    TweenHandle& setIgnoreTimeScale(bool ignore = true);
    TweenHandle& onComplete(Tween::Callback callback);
    TweenHandle& onUpdate(Tween::Callback callback);
    // Ends the tween; complete jumps to the end value and calls the completion.
    void kill(bool complete = false);
    bool isActive() const;

private:
    template <class Fn>
    TweenHandle& with(Fn&& fn) {
        if (auto tween = mTween.lock()) fn(*tween);
        return *this;
    }

    std::weak_ptr<Tween> mTween;
};

}  // namespace gb

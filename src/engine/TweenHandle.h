#pragma once

#include <cstdint>
#include <memory>

#include "engine/Tween.h"

namespace gb {

// A caller's reference to a tween, with fluent set-up. Every call is safe after the tween has ended.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(const std::shared_ptr<Tween>& tween) : mTween(tween), mGeneration(tween->generation()) {}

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
        if (auto tween = reach()) fn(*tween);
        return *this;
    }
    // The tween, unless its storage has been reused since.
    std::shared_ptr<Tween> reach() const;

    std::weak_ptr<Tween> mTween;
    std::uint32_t mGeneration = 0;
};

}  // namespace gb

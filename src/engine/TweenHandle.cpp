/*
 * Forwards set-up and kill calls to the tween behind a weak reference. Each call first goes
 * through reach(), so it does nothing once that tween is gone or its storage serves another.
 */
#include "engine/TweenHandle.h"

namespace gb {

TweenHandle& TweenHandle::setDelay(float seconds) {
    return with([&](Tween& t) { t.setDelay(seconds); });
}

TweenHandle& TweenHandle::setEase(Ease ease) {
    return with([&](Tween& t) { t.setEase(ease); });
}

TweenHandle& TweenHandle::setLoops(int count, LoopType type) {
    return with([&](Tween& t) { t.setLoops(count, type); });
}

TweenHandle& TweenHandle::setIgnoreTimeScale(bool ignore) {
    return with([&](Tween& t) { t.setIgnoreTimeScale(ignore); });
}

TweenHandle& TweenHandle::onComplete(Tween::Callback callback) {
    return with([&](Tween& t) { t.setOnComplete(std::move(callback)); });
}

TweenHandle& TweenHandle::onUpdate(Tween::Callback callback) {
    return with([&](Tween& t) { t.setOnUpdate(std::move(callback)); });
}

void TweenHandle::kill(bool complete) {
    with([&](Tween& t) { t.kill(complete); });
}

bool TweenHandle::isActive() const {
    auto tween = reach();
    return tween && tween->isActive();
}

// A successful lock is not enough, since TweenManager keeps ended tweens for reuse; the generation
// tells them apart. The returned pointer also keeps the tween alive during the call.
std::shared_ptr<Tween> TweenHandle::reach() const {
    auto tween = mTween.lock();
    return tween && tween->generation() == mGeneration ? tween : nullptr;
}

}  // namespace gb

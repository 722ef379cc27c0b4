#include "engine/TweenManager.h"

#include <algorithm>

#include "engine/Engine.h"

namespace gb {

void TweenManager::animate(float dt) {
    advance(dt, Engine::current().time().unscaledDeltaTime());
}

void TweenManager::advance(float dt, float unscaledDt) {
    const size_t count = mTweens.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<Tween> tween = mTweens[i];  // a copy: callbacks may start tweens and grow the list
        tween->advance(tween->ignoresTimeScale() ? unscaledDt : dt);
    }
    std::erase_if(mTweens, [](const auto& t) { return !t->isActive(); });
}

TweenHandle TweenManager::start(TweenTarget target, float duration, Tween::Binder binder) {
    auto tween = std::make_shared<Tween>(std::move(target), duration, std::move(binder));
    mTweens.push_back(tween);
    return TweenHandle(tween);
}

void TweenManager::killAll(const GameObject& target, bool complete) {
    for (size_t i = 0; i < mTweens.size(); ++i) {
        std::shared_ptr<Tween> tween = mTweens[i];
        if (tween->targetObject() == &target) tween->kill(complete);
    }
}

size_t TweenManager::activeCount() const {
    return std::count_if(mTweens.begin(), mTweens.end(), [](const auto& t) { return t->isActive(); });
}

}  // namespace gb

#include "engine/TweenManager.h"

#include <algorithm>

#include "engine/Engine.h"

namespace gb {

void TweenManager::animate(float dt) {
    advance(dt, Engine::current().time().unscaledDeltaTime());
}

void TweenManager::advance(float dt, float unscaledDt) {
    // Callbacks may start tweens and so move the list, never drop from it: a tween is read through the list
    // each time and stays alive (the list only shrinks below).
    const size_t count = mTweens.size();
    for (size_t i = 0; i < count; ++i) {
        Tween& tween = *mTweens[i];
        tween.advance(tween.ignoresTimeScale() ? unscaledDt : dt);
    }
    size_t kept = 0;
    for (size_t i = 0; i < mTweens.size(); ++i) {
        if (!mTweens[i]->isActive()) {
            mTweens[i]->release();
            mFree.push_back(std::move(mTweens[i]));
        } else if (i != kept++) {
            mTweens[kept - 1] = std::move(mTweens[i]);
        }
    }
    mTweens.resize(kept);
}

TweenHandle TweenManager::start(TweenTarget target, float duration, Tween::Binder binder) {
    std::shared_ptr<Tween> tween;
    if (mFree.empty()) {
        tween = std::make_shared<Tween>(std::move(target), duration, std::move(binder));
    } else {
        tween = std::move(mFree.back());
        mFree.pop_back();
        tween->reuse(std::move(target), duration, std::move(binder));
    }
    mTweens.push_back(tween);
    return TweenHandle(tween);
}

void TweenManager::killAll(const GameObject& target, bool complete) {
    for (size_t i = 0; i < mTweens.size(); ++i) {
        Tween& tween = *mTweens[i];
        if (tween.targetObject() == &target) tween.kill(complete);
    }
}

size_t TweenManager::activeCount() const {
    return std::count_if(mTweens.begin(), mTweens.end(), [](const auto& t) { return t->isActive(); });
}

}  // namespace gb

/*
 * Turns a getter, an end value and a setter into a tween on the current engine's manager. The
 * property tweens, floatTo and colorTo only supply these functions to valueTo, which packs them
 * into a binder. delayedCall goes to the manager directly, with nothing to animate.
 */
#include "engine/Tweens.h"

#include "engine/Engine.h"
#include "engine/RectTransform.h"
#include "engine/TweenManager.h"

namespace gb {
namespace {

// Not clamped: from 0 to 8, a t of 1.25 gives 10.
float mix(float a, float b, float t) {
    return a + (b - a) * t;
}
Vec2 mix(Vec2 a, Vec2 b, float t) {
    return Vec2::lerp(a, b, t);
}
Color mix(Color a, Color b, float t) {
    return Color::lerp(a, b, t);
}

}  // namespace

// Instantiated only in this file, so the definition can stay out of the header. A new value type
// needs a mix overload above.
template <class V>
TweenHandle Tweens::valueTo(TweenTarget target, Getter<V> getter, V to, float duration, Setter<V> setter) {
    auto binder = [getter = std::move(getter), setter = std::move(setter), to]() -> Tween::Apply {
        // Read when the binder runs, so a value changed during the delay becomes the start.
        V from = getter();
        // The setter is copied, not moved: captures are const inside a lambda that is not mutable.
        return [setter, from, to](float t) { setter(mix(from, to, t)); };
    };
    return Engine::current().tweens().start(std::move(target), duration, std::move(binder));
}

// The lambdas keep a plain reference to rt. That holds only because rt is also the target, and a
// tween runs nothing once its target is gone; the Transform tweens below rely on the same pairing.
TweenHandle Tweens::anchorPos(RectTransform& rt, Vec2 to, float duration) {
    return valueTo<Vec2>(
        rt, [&rt] { return rt.anchoredPosition(); }, to, duration, [&rt](Vec2 v) { rt.setAnchoredPosition(v); });
}

TweenHandle Tweens::localPosition(Transform& transform, Vec2 to, float duration) {
    return valueTo<Vec2>(
        transform, [&transform] { return transform.localPosition(); }, to, duration,
        [&transform](Vec2 v) { transform.setLocalPosition(v); });
}

TweenHandle Tweens::position(Transform& transform, Vec2 to, float duration) {
    return valueTo<Vec2>(
        transform, [&transform] { return transform.position(); }, to, duration,
        [&transform](Vec2 v) { transform.setPosition(v); });
}

TweenHandle Tweens::localScale(Transform& transform, Vec2 to, float duration) {
    return valueTo<Vec2>(
        transform, [&transform] { return transform.localScale(); }, to, duration,
        [&transform](Vec2 v) { transform.setLocalScale(v); });
}

TweenHandle Tweens::floatTo(TweenTarget target, float from, float to, float duration, Setter<float> setter) {
    return valueTo<float>(
        std::move(target), [from] { return from; }, to, duration, std::move(setter));
}

TweenHandle Tweens::floatTo(TweenTarget target, Getter<float> getter, float to, float duration, Setter<float> setter) {
    return valueTo<float>(std::move(target), std::move(getter), to, duration, std::move(setter));
}

TweenHandle Tweens::colorTo(TweenTarget target, Color from, Color to, float duration, Setter<Color> setter) {
    return valueTo<Color>(
        std::move(target), [from] { return from; }, to, duration, std::move(setter));
}

TweenHandle Tweens::colorTo(TweenTarget target, Getter<Color> getter, Color to, float duration, Setter<Color> setter) {
    return valueTo<Color>(std::move(target), std::move(getter), to, duration, std::move(setter));
}

TweenHandle Tweens::delayedCall(TweenTarget target, float delay, Tween::Callback fn) {
    // start only queues the tween, so the delay and completion are in place before it first
    // advances. The chain yields a reference to the temporary handle, which the return copies.
    return Engine::current().tweens().start(std::move(target), 0, {}).setDelay(delay).onComplete(std::move(fn));
}

void Tweens::killAll(const GameObject& target, bool complete) {
    Engine::current().tweens().killAll(target, complete);
}

}  // namespace gb

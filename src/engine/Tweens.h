#pragma once

#include "engine/Color.h"
#include "engine/SmallFunction.h"
#include "engine/TweenHandle.h"
#include "engine/Vec2.h"

namespace gb {

class GameObject;
class RectTransform;
class Transform;

// Starts tweens on the current engine's TweenManager. Values with a "to" only start from the value read when
// the delay ends; setters are called only while the target lives. Default ease: OutQuad.
class Tweens {
public:
    template <class V>
    using Getter = SmallFunction<V()>;
    template <class V>
    using Setter = SmallFunction<void(V)>;

    static TweenHandle anchorPos(RectTransform& rt, Vec2 to, float duration);
    static TweenHandle localPosition(Transform& transform, Vec2 to, float duration);
    static TweenHandle position(Transform& transform, Vec2 to, float duration);
    static TweenHandle localScale(Transform& transform, Vec2 to, float duration);

    static TweenHandle floatTo(TweenTarget target, float from, float to, float duration, Setter<float> setter);
    static TweenHandle floatTo(TweenTarget target, Getter<float> getter, float to, float duration,
                               Setter<float> setter);
    static TweenHandle colorTo(TweenTarget target, Color from, Color to, float duration, Setter<Color> setter);
    static TweenHandle colorTo(TweenTarget target, Getter<Color> getter, Color to, float duration,
                               Setter<Color> setter);
    // An audio source's pitch, from its current value.
    static TweenHandle pitchTo(TweenTarget target, Getter<float> getter, float to, float duration,
                               Setter<float> setter) {
        return floatTo(std::move(target), std::move(getter), to, duration, std::move(setter));
    }

    // Calls fn after delay seconds, unless the target is gone by then.
    static TweenHandle delayedCall(TweenTarget target, float delay, Tween::Callback fn);
    // Ends every tween of the object and its components.
    static void killAll(const GameObject& target, bool complete = false);

private:
    template <class V>
    static TweenHandle valueTo(TweenTarget target, Getter<V> getter, V to, float duration, Setter<V> setter);
};

}  // namespace gb

#pragma once

namespace gb {

// Easing curves: progress 0..1 in, eased progress out (OutBack overshoots above 1).
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    OutBack,
    OutBounce
};

// The curve's value at t, with t clamped to 0..1.
float applyEase(Ease ease, float t);

}  // namespace gb

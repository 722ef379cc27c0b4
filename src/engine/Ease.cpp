/*
 * Maps linear progress to eased progress with one stateless formula per curve, each starting at 0
 * and ending at 1 apart from float rounding.
 */
#include "engine/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gb {
namespace {

// Four parabolas of equal steepness, split at 1/d, 2/d and 2.5/d. Each later one is shifted to its
// own lowest point and raised so that neighbours meet at 1: at t = 1/d the first gives 1, and the
// second gives 0.25 + 0.75.
float outBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

}  // namespace

float applyEase(Ease ease, float t) {
    constexpr float pi = std::numbers::pi_v<float>;
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - 4 * std::pow(1 - t, 3.0f);
        case Ease::InSine:
            return 1 - std::cos(t * pi / 2);
        case Ease::OutSine:
            return std::sin(t * pi / 2);
        case Ease::InOutSine:
            return (1 - std::cos(t * pi)) / 2;
        case Ease::OutBack: {
            // c1 sets the overshoot: t = 0.5 gives about 1 - 0.338 + 0.425 = 1.088. Using c1 + 1
            // for c3 makes the curve start at 0.
            constexpr float c1 = 1.70158f;
            constexpr float c3 = c1 + 1;
            return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
        }
        case Ease::OutBounce:
            return outBounce(t);
    }
    return t;
}

}  // namespace gb

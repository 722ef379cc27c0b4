/*
 * Converts between screen pixels and world units around a centre displaced by a fading random
 * shake. shake sets the timer, update turns the time left into an offset, and both conversions use
 * viewCenter, so they match the shaken picture.
 */
#include "engine/Camera.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Transform.h"

namespace gb {

// A new shake replaces the one in progress, even a stronger one.
void Camera::shake(float amplitude, float duration) {
    mShakeAmplitude = std::max(0.0f, amplitude);
    mShakeDuration = std::max(0.0f, duration);
    mShakeLeft = mShakeDuration;
}

Vec2 Camera::viewCenter() const {
    return transform().position() + mShakeOffset;
}

Vec2 Camera::screenToWorld(Vec2 screen, Vec2 screenSize) const {
    // World units per pixel: size 5 on a screen 1000 pixels high gives 0.01. The y term is
    // subtracted below because screen y points down.
    float perPixel = screenSize.y > 0 ? 2 * mOrthographicSize / screenSize.y : 1;
    Vec2 c = viewCenter();
    return {c.x + (screen.x - screenSize.x / 2) * perPixel, c.y - (screen.y - screenSize.y / 2) * perPixel};
}

Vec2 Camera::worldToScreen(Vec2 world, Vec2 screenSize) const {
    float perPixel = screenSize.y > 0 ? 2 * mOrthographicSize / screenSize.y : 1;
    Vec2 c = viewCenter();
    return {screenSize.x / 2 + (world.x - c.x) / perPixel, screenSize.y / 2 - (world.y - c.y) / perPixel};
}

void Camera::onEnable() { Engine::current().cameras().add(*this); }

void Camera::onDisable() { Engine::current().cameras().remove(*this); }

void Camera::update(float dt) {
    if (mShakeLeft <= 0) {
        mShakeOffset = {};
        return;
    }
    mShakeLeft = std::max(0.0f, mShakeLeft - dt);
    // Fades linearly: amplitude 2 with a quarter of the duration left gives offsets within 0.5 on
    // each axis.
    float strength = mShakeDuration > 0 ? mShakeAmplitude * (mShakeLeft / mShakeDuration) : 0;
    Random& random = Engine::current().random();
    mShakeOffset = {random.range(-strength, strength), random.range(-strength, strength)};
}

}  // namespace gb

/*
 * Turns finger drags and held keys into delayed car movement. update only adds to mRemainingDelta,
 * the world distance still owed to the car; lateUpdate pays out part of it each frame and then has
 * HeroManager clamp the car to the road. The picture's tilt is handled apart from the movement, on
 * the car's first child. Both steps stop while the game is frozen, and the owed distance is kept
 * until it resumes.
 */
#include "road/SmoothSteering.h"

#include <algorithm>
#include <cmath>

#include "core/UserInfo.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "road/HeroManager.h"

namespace gb {
namespace {

float moveTowardsAngle(float current, float target, float maxStep) {
    // Reduces the turn to -180..180 so it takes the short way round: from 350 to 10 is +20, not
    // -340.
    const float difference = std::remainder(target - current, 360.0f);
    return std::abs(difference) <= maxStep ? target : current + std::copysign(maxStep, difference);
}

}  // namespace

void SmoothSteering::start() {
    HeroManager* hero = HeroManager::Inst();
    mHeroManager = hero;
    if (GameObject* car = hero ? hero->heroCar() : nullptr) mCarImage = car->child(0);
    mSensitivity = Engine::current().settings().getFloat(UserInfo::SENSITIVITY, 0.5f);
}

bool SmoothSteering::FingerDelta(Vec2& delta) const {
    const Input& input = Engine::current().input();
    int counted = 0;
    delta = {};
    for (int i = 0; i < input.touchCount(); ++i) {
        const Touch finger = input.touch(i);
        if (mIgnoreGuiFingers && finger.startedOverUi) continue;
        delta += finger.deltaPosition;
        ++counted;
    }
    // A required count of 0 accepts one or more fingers; otherwise the number must match exactly.
    return counted > 0 && (mRequiredFingerCount == 0 || counted == mRequiredFingerCount);
}

float SmoothSteering::KeyDirection() {
    const Input& input = Engine::current().input();
    const bool left = input.keyHeld(Key::Left) || input.keyHeld(Key::A);
    const bool right = input.keyHeld(Key::Right) || input.keyHeld(Key::D);
    return static_cast<float>(right) - static_cast<float>(left);
}

void SmoothSteering::update(float dt) {
    if (HeroManager::IsFrozen()) return;
    Vec2 delta;
    if (!FingerDelta(delta)) delta = {};
    const float keys = KeyDirection();
    // Runs before the early return below so the picture swings back upright when there is no
    // input. A drag takes precedence over keys for the tilt, though both add movement.
    Tilt(delta.x != 0 ? delta.x : keys, dt);
    mRemainingDelta.x += keys * kKeySpeed * dt;
    if (delta.x == 0 && delta.y == 0) return;
    Engine& engine = Engine::current();
    Camera* camera = engine.mainCamera();
    if (!camera) return;
    const Vec2 car = transform().position();
    const Vec2 carScreen = camera->worldToScreen(car, engine.screenSize());
    // Converting the car's shifted screen point back to world units makes the car keep pace with
    // the finger whatever the camera's scale.
    const Vec2 moved = camera->screenToWorld(carScreen + delta, engine.screenSize()) - car;
    // Sensitivity 0 follows the finger one to one, and the default 0.5 doubles the movement.
    mRemainingDelta += moved * (mSensitivity * 2 + 1);
}

void SmoothSteering::Tilt(float dx, float dt) {
    GameObject* image = mCarImage.get();
    if (!image) return;
    Transform& picture = image->transform();
    // Moving right aims for 170 degrees and left for 190. Leaning over from upright takes a third
    // of a second, returning half that.
    const float target = dx == 0 ? kUprightAngle : kUprightAngle - kTiltAngle * (dx > 0 ? 1.0f : -1.0f);
    const float rate = dx == 0 ? 60.0f : 30.0f;
    picture.setLocalRotation(moveTowardsAngle(picture.localRotation(), target, rate * dt));
}

void SmoothSteering::lateUpdate(float dt) {
    if (HeroManager::IsFrozen()) return;
    // The exponential makes the lag independent of frame rate: at dampening 10, a 1/60 s frame
    // pays out about 15% of what is owed.
    const float f = 1 - std::exp(-mDampening * dt);
    const Vec2 left = Vec2::lerp(mRemainingDelta, {0, 0}, f);
    transform().setPosition(transform().position() + (mRemainingDelta - left));
    mRemainingDelta = left;
    if (HeroManager* hero = mHeroManager.get()) hero->ClampToRoad();
}

}  // namespace gb

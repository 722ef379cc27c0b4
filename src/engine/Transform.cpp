#include "engine/Transform.h"

#include "engine/GameObject.h"

namespace gb {

Transform* Transform::parent() const {
    GameObject* p = gameObject().parent();
    return p ? &p->transform() : nullptr;
}

Affine2 Transform::parentToWorld() const {
    Transform* p = parent();
    return p ? p->localToWorld() : Affine2{};
}

Affine2 Transform::localToWorld() const {
    return parentToWorld() * localMatrix();
}

Vec2 Transform::position() const {
    return parentToWorld().apply(computeLocalPosition());
}

void Transform::setPosition(Vec2 world) {
    assignLocalPosition(parentToWorld().inverse().apply(world));
}

float Transform::rotation() const {
    Transform* p = parent();
    return (p ? p->rotation() : 0.0f) + mLocalRotation;
}

void Transform::setRotation(float worldDegrees) {
    Transform* p = parent();
    mLocalRotation = worldDegrees - (p ? p->rotation() : 0.0f);
}

void Transform::translate(Vec2 delta, Space space) {
    Vec2 worldDelta = space == Space::Self ? Affine2::trs({}, rotation(), {1, 1}).applyVector(delta) : delta;
    setPosition(position() + worldDelta);
}

Vec2 Transform::up() const {
    return Affine2::trs({}, rotation(), {1, 1}).applyVector({0, 1});
}

Vec2 Transform::right() const {
    return Affine2::trs({}, rotation(), {1, 1}).applyVector({1, 0});
}

}  // namespace gb

/*
 * Works out world placement from local values on demand and keeps the result. Setters only mark it
 * stale; the next read through world() first brings the ancestors up to date, then this object.
 * World setters convert to local values and go through the local setters, which do the marking.
 */
#include "engine/Transform.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace gb {

Transform* Transform::parent() const {
    GameObject* p = gameObject().parent();
    return p ? &p->transform() : nullptr;
}

void Transform::markWorldStale() {
    // Stops early because the descendants of a stale object are already stale, which keeps
    // repeated moves cheap.
    if (mWorldStale) return;
    mWorldStale = true;
    for (auto& child : gameObject().children()) child->transform().markWorldStale();
}

// A rectangle's change moves interface objects without touching their local values, hence the epoch.
const Transform::World& Transform::world() const {
    const std::uint64_t epoch = RectTransform::rectsEpoch();
    if (!mWorldStale && mWorldRectsEpoch == epoch) return mWorld;
    Transform* p = parent();
    const World up = p ? p->world() : World{};
    // Rotation is summed in degrees beside the matrix, so it is not wrapped to one turn.
    mWorld = {up.matrix * localMatrix(), up.rotation + mLocalRotation};
    mWorldStale = false;
    mWorldRectsEpoch = epoch;
    return mWorld;
}

Affine2 Transform::parentToWorld() const {
    Transform* p = parent();
    return p ? p->localToWorld() : Affine2{};
}

// The kept world matrix's translation: the parent's matrix applied to the local position, worked out once.
Vec2 Transform::position() const {
    const Affine2& m = world().matrix;
    return {m.tx, m.ty};
}

void Transform::setPosition(Vec2 world) {
    setLocalPosition(parentToWorld().inverse().apply(world));
}

float Transform::rotation() const {
    return world().rotation;
}

void Transform::setRotation(float worldDegrees) {
    Transform* p = parent();
    // Under a parent turned by 30, a world rotation of 90 is stored as 60.
    setLocalRotation(worldDegrees - (p ? p->rotation() : 0.0f));
}

void Transform::translate(Vec2 delta, Space space) {
    // Only the rotation is applied to a Self move, so scale does not change its length.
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

/*
 * Moves a bullet along its cached up direction each frame and returns it to the pool past the
 * height limit.
 */
#include "merge/TafangBullet.h"

#include <bit>
#include <cmath>

#include "core/DataInst.h"
#include "core/UserInfo.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PoolManager.h"
#include "engine/Transform.h"

namespace gb {

void TafangBullet::CopyHit(const TafangBullet& hit) {
    power = hit.power;
    isCrit = hit.isCrit;
    isCross = hit.isCross;
    isIce = hit.isIce;
    carID = hit.carID;
}

void TafangBullet::update(float dt) {
    const UserInfo& user = DataInst<UserInfo>::Inst();
    if (user.isPause) return;
    Transform& t = transform();
    // The direction is worked out again only when the rotation's bits differ, as when a pooled
    // bullet is reused at another angle.
    if (const auto bits = std::bit_cast<std::uint32_t>(t.rotation()); !mUpKnown || bits != mUpRotationBits) {
        mUp = t.up();
        mUpRotationBits = bits;
        mUpKnown = true;
    }
    const Vec2 at = t.position() + mUp * (dt * kBaseSpeed * static_cast<float>(user.gameSpeed) * speed);
    t.setPosition(at);
    // Checks both ends, so a bullet leaving downwards is returned too.
    if (std::abs(at.y) >= kLeaveHeight) Engine::current().pools().despawn(&gameObject());
}

}  // namespace gb

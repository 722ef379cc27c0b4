/*
 * Moves its object down by 30 times carSpeed per second, and not at all while HeroManager reports
 * frozen.
 */
#include "road/ShadowMove.h"

#include "core/DataInst.h"
#include "core/UserInfo.h"
#include "engine/Transform.h"
#include "road/HeroManager.h"

namespace gb {

void ShadowMove::update(float dt) {
    if (HeroManager::IsFrozen()) return;
    transform().translate({0, -dt * static_cast<float>(DataInst<UserInfo>::Inst().carSpeed) * 30});
}

}  // namespace gb

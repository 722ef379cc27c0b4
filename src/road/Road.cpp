/*
 * Scrolls the road and publishes the frame's step through roadSpeed(), which is zero while frozen
 * so that readers stop too.
 */
#include "road/Road.h"

#include <algorithm>

#include "core/DataInst.h"
#include "core/GameInst.h"
#include "core/UserInfo.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "road/EndlessWarLink.h"
#include "road/HeroManager.h"

namespace gb {

Road* Road::Inst() {
    return GameInst<Road>::Inst();
}

void Road::update(float dt) {
    if (HeroManager::IsFrozen()) {
        mRoadSpeed = 0;
        return;
    }
    const int difficulty = EndlessWarLink::LevelDiffcute();
    // Integer division throughout, which flattens the growth: difficulty 13 gives 13 / 3 = 4 and
    // 26 gives 26 / 4 = 6.
    const int target = difficulty / (difficulty / 13 + 2);
    mSpeed += (static_cast<float>(target) - mSpeed) * std::min(dt, 1.0f);
    mRoadSpeed = dt * static_cast<float>(DataInst<UserInfo>::Inst().carSpeed) * 30 * (mSpeed * 0.1f + 1);
    transform().translate({0, -mRoadSpeed});
    if (transform().position().y <= -kTileLength * static_cast<float>(mRoadIndex)) {
        const int k = mRoadIndex;
        mRoadIndex = k + 1;
        // Local positions cancel the parent's scroll: at y = -50 with k = 1, the second tile goes
        // to local 100, which is 50 in the world.
        if (GameObject* tile = mRoadsTrans[static_cast<size_t>(k % 2)].get())
            tile->transform().setLocalPosition({0, kTileLength * static_cast<float>(k + 1)});
    }
}

}  // namespace gb

/*
 * Places a fan of pooled bullets at the object's position, centred on its rotation plus 180
 * degrees and turned further with each shot.
 */
#include "road/ShotPattern.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PoolManager.h"
#include "engine/Transform.h"
#include "road/RoadPool.h"

namespace gb {

int ShotPattern::Fire() {
    const float base = transform().rotation() + 180 + turn * static_cast<float>(mShots);
    // Five bullets over 60 degrees stand 15 apart, from base - 30 to base + 30. A single bullet
    // flies along base, which also avoids dividing by zero.
    const float step = count > 1 ? spread / static_cast<float>(count - 1) : 0;
    const float first = count > 1 ? base - spread / 2 : base;
    int placed = 0;
    for (int i = 0; i < count; ++i) {
        GameObject* bullet = RoadPool::Spawn(bulletPath, transform().position());
        if (!bullet) continue;
        bullet->transform().setRotation(first + step * static_cast<float>(i));
        ++placed;
    }
    // Counts even when no bullet was placed, so a spiral keeps turning.
    ++mShots;
    return placed;
}

}  // namespace gb

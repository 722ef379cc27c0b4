/*
 * Routes the battle's spawning through one named pool of the current engine; Preload stocks it so
 * that later Spawn calls can reuse objects.
 */
#include "road/RoadPool.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ObjectPool.h"
#include "engine/PoolManager.h"
#include "road/AICar.h"
#include "road/FlyingCoin.h"
#include "road/MatchUIManger.h"

namespace gb {

ObjectPool& RoadPool::Pool() {
    return Engine::current().pools().pool(kName);
}

GameObject* RoadPool::Spawn(std::string_view templatePath, std::optional<Vec2> worldPosition, GameObject* parent) {
    return Pool().spawn(templatePath, parent, worldPosition);
}

// Goes through the pool manager with the object alone, so the caller names neither pool nor
// template.
void RoadPool::Despawn(GameObject& object) {
    Engine::current().pools().despawn(&object);
}

void RoadPool::Preload() {
    ObjectPool& pool = Pool();
    pool.preload(MatchUIManger::kCoinBurst, kCoinsPreloaded);
    pool.preload(FlyingCoin::kTemplate, kCoinsPreloaded);
    pool.preload(AICar::kEnemyBullet, kEnemyBulletsPreloaded);
}

}  // namespace gb

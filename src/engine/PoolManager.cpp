/*
 * Spawning names a pool, which is created if missing, while despawning offers the object to the
 * pools in turn until one accepts it. findPool() and isPooled() create nothing.
 */
#include "engine/PoolManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace gb {

ObjectPool& PoolManager::pool(std::string_view name) {
    auto it = mPools.find(name);
    // The search takes the string_view directly through the map's transparent comparison; a string
    // is built just when a pool must be added.
    if (it == mPools.end())
        it = mPools.emplace(std::string(name), std::make_unique<ObjectPool>(std::string(name))).first;
    return *it->second;
}

ObjectPool* PoolManager::findPool(std::string_view name) const {
    auto it = mPools.find(name);
    return it == mPools.end() ? nullptr : it->second.get();
}

GameObject* PoolManager::spawn(std::string_view poolName, std::string_view templatePath, GameObject* parent,
                               std::optional<Vec2> worldPosition) {
    return pool(poolName).spawn(templatePath, parent, worldPosition);
}

void PoolManager::despawn(GameObject* object) {
    // Null and already destroyed objects are ignored, so they reach neither the pools nor the log.
    if (!object || object->isDestroyed()) return;
    for (auto& [name, pool] : mPools)
        if (pool->despawn(*object)) return;
    Log::info("PoolManager: '" + object->name() + "' belongs to no pool; destroyed");
    GameObject::destroy(object);
}

void PoolManager::despawnAll() {
    for (auto& [name, pool] : mPools) pool->despawnAll();
}

bool PoolManager::isPooled(const GameObject& object) const {
    for (auto& [name, pool] : mPools)
        if (pool->owns(object)) return true;
    return false;
}

}  // namespace gb

#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ObjectPool.h"

namespace gb {

class GameObject;

// Named object pools, created on first use and kept for the engine's life.
class PoolManager {
public:
    ObjectPool& pool(std::string_view name);
    // Null when no pool has that name.
    ObjectPool* findPool(std::string_view name) const;

    GameObject* spawn(std::string_view poolName, std::string_view templatePath, GameObject* parent = nullptr,
                      std::optional<Vec2> worldPosition = {});
    // Returns a pooled instance to its pool; an object no pool owns is destroyed, with a log line.
    void despawn(GameObject* object);
    void despawnAll();
    bool isPooled(const GameObject& object) const;

private:
    std::map<std::string, std::unique_ptr<ObjectPool>, std::less<>> mPools;
};

}  // namespace gb

#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Vec2.h"

namespace gb {

// Instances of templates (resource paths) kept for reuse under one name. Despawned instances wait inactive
// under the pool's root, an object kept across scene loads. Instances destroyed by anyone else (with their
// parent, by a scene load) are dropped, so a destroyed instance is never handed out.
class ObjectPool {
public:
    explicit ObjectPool(std::string name) : mName(std::move(name)) {}

    const std::string& name() const { return mName; }

    // At most limit instances of the template (0: no limit). At the limit with none free, spawn recycles the
    // instance spawned longest ago (despawned, then spawned again).
    void setLimit(std::string_view templatePath, size_t limit);
    size_t limit(std::string_view templatePath) const;
    // Builds despawned instances until the pool holds count of the template (within its limit).
    void preload(std::string_view templatePath, size_t count);

    // A despawned instance of the template, or a new one, placed under parent (null: the pool's root) with the
    // template's local placement, then at worldPosition when given. Null when the template cannot be built.
    GameObject* spawn(std::string_view templatePath, GameObject* parent = nullptr,
                      std::optional<Vec2> worldPosition = {});
    // Deactivates the instance and moves it under the pool's root; false when it is not this pool's.
    bool despawn(GameObject& object);
    void despawnAll();

    bool owns(const GameObject& object) const;
    bool isSpawned(const GameObject& object) const;
    // Live instances of the template (empty: of every template).
    size_t count(std::string_view templatePath = {}) const;
    size_t spawnedCount(std::string_view templatePath = {}) const;
    size_t despawnedCount(std::string_view templatePath = {}) const {
        return count(templatePath) - spawnedCount(templatePath);
    }

private:
    struct Instance {
        Handle<GameObject> object;
        std::string templatePath;
        bool spawned = false;
        std::uint64_t spawnSerial = 0;
        Vec2 position;  // the template's anchored (interface) or local (world) position
        float rotation = 0;
        Vec2 scale{1, 1};
    };

    GameObject& root();
    void dropDestroyed();
    Instance* create(std::string_view templatePath);
    Instance* free(std::string_view templatePath);
    Instance* oldestSpawned(std::string_view templatePath);
    Instance* find(const GameObject& object);
    GameObject* hand(Instance& instance, GameObject* parent, std::optional<Vec2> worldPosition);
    void takeBack(Instance& instance);
    template <class Pred>
    size_t countIf(std::string_view templatePath, Pred pred) const;

    std::string mName;
    Handle<GameObject> mRoot;
    std::vector<Instance> mInstances;
    std::map<std::string, size_t, std::less<>> mLimits;
    std::uint64_t mSpawnSerial = 0;
};

}  // namespace gb

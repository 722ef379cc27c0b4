#pragma once

#include <cstdint>
#include <functional>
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
// parent, by a scene load) are dropped, so a destroyed instance is never handed out. Spawn takes a despawned
// instance from its template's free list and despawn finds the instance through the object: neither walks the
// instances.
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
    // The instances of one template waiting to be spawned, a min-heap of slots: the first made on top (the one
    // spawn hands out). Its storage grows as instances are made, so despawning never allocates.
    struct Group {
        std::string templatePath;
        std::vector<size_t> despawned;
        size_t made = 0;

        void push(size_t slot);
        size_t pop();
    };
    struct Instance {
        Handle<GameObject> object;  // null: destroyed, its slot goes at the next compaction
        size_t group = 0;
        bool spawned = false;
        std::uint64_t spawnSerial = 0;
        Vec2 position;  // the template's anchored (interface) or local (world) position
        float rotation = 0;
        Vec2 scale{1, 1};
    };

    GameObject& root();
    size_t groupOf(std::string_view templatePath);
    const Group* findGroup(std::string_view templatePath) const;
    Instance* create(size_t group);
    // Drops destroyed instances once the list has doubled since the last time, keeping the order of the rest.
    void compact();
    Instance* free(size_t group);
    Instance* oldestSpawned(size_t group);
    Instance* find(const GameObject& object);
    const Instance* find(const GameObject& object) const;
    GameObject* hand(Instance& instance, GameObject* parent, std::optional<Vec2> worldPosition);
    void takeBack(Instance& instance);
    template <class Pred>
    size_t countIf(std::string_view templatePath, Pred pred) const;

    std::string mName;
    Handle<GameObject> mRoot;
    std::vector<Instance> mInstances;  // in the order made; each object keeps its index
    size_t mCompactedSize = 0;
    std::vector<Group> mGroups;
    std::map<std::string, size_t, std::less<>> mGroupIndex;
    std::map<std::string, size_t, std::less<>> mLimits;
    std::uint64_t mSpawnSerial = 0;
};

}  // namespace gb

#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/Vec2.h"

namespace gb {

class GameObject;
class ObjectPool;

// The battle's shared pool "Cars": everything that moves on the road is taken from it and returned to it.
class RoadPool {
public:
    static constexpr const char* kName = "Cars";
    static constexpr size_t kCoinsPreloaded = 16;
    static constexpr size_t kEnemyBulletsPreloaded = 32;

    static ObjectPool& Pool();
    // An instance of the template under parent, at the world position when given (else at the template's local
    // placement); null when the template cannot be built.
    static GameObject* Spawn(std::string_view templatePath, std::optional<Vec2> worldPosition,
                             GameObject* parent = nullptr);
    static void Despawn(GameObject& object);
    // Makes the effects and shots a battle spawns in bursts (coins picked up together, enemies firing at once)
    // before it starts, so that a burst builds nothing.
    static void Preload();
};

}  // namespace gb

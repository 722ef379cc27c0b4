#pragma once

#include <string_view>

#include "engine/Vec2.h"

namespace gb {

class GameObject;
class ObjectPool;

// The battle's shared pool "Cars": everything that moves on the road is taken from it and returned to it.
class RoadPool {
public:
    static constexpr std::string_view kName = "Cars";

    static ObjectPool& Pool();
    // An instance of the template at the world position; null when the template cannot be built.
    static GameObject* Spawn(std::string_view templatePath, Vec2 worldPosition, GameObject* parent = nullptr);
    static void Despawn(GameObject& object);
};

}  // namespace gb

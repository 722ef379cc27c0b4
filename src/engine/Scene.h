#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"

namespace gb {

class ComponentRegistry;

// A loaded scene: it owns its root objects.
class Scene {
public:
    Scene(std::string name, ComponentRegistry& registry);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return mName; }
    ComponentRegistry& registry() const { return mRegistry; }

    // A new root object.
    GameObject& createObject(std::string name, GameObject::Kind kind = GameObject::Kind::World);
    // Takes an object built outside any scene and puts it under parent (null: as a root), then wakes it.
    // worldPositionStays: the object's current values are kept as world values, else as local values.
    GameObject& adopt(std::unique_ptr<GameObject> object, GameObject* parent = nullptr,
                      bool worldPositionStays = false);

    const std::vector<std::unique_ptr<GameObject>>& roots() const { return mRoots; }
    // Object by a path of names from a root ("Canvas/Top/Money"), or null.
    GameObject* find(std::string_view path) const;

    // First component of type T on an object active in the hierarchy, depth first over the roots.
    template <class T>
    T* findObjectOfType() const {
        for (auto& root : mRoots)
            if (!root->isDestroyed())
                if (T* t = root->getComponentInChildren<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (auto& root : mRoots)
            if (!root->isDestroyed()) root->collectComponentsInChildren(found, includeInactive);
        return found;
    }

    // Requests destruction of every root (carried out by the registry's flush).
    void destroyAll();

private:
    friend class GameObject;
    friend class SceneManager;
    friend class ComponentRegistry;
    std::unique_ptr<GameObject> detachRoot(GameObject& root);
    void attachRoot(std::unique_ptr<GameObject> root, int index = -1);

    std::string mName;
    ComponentRegistry& mRegistry;
    std::vector<std::unique_ptr<GameObject>> mRoots;
};

}  // namespace gb

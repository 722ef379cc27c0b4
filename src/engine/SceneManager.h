#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ComponentRegistry.h"
#include "engine/Scene.h"

namespace gb {

// Scenes by name, built by registered builders. Loading is carried out at the end of the frame: the old
// scene's objects are destroyed except those kept across loads (dontDestroyOnLoad).
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    SceneManager();
    ~SceneManager();

    void registerScene(std::string name, Builder builder);
    bool hasScene(std::string_view name) const;
    // Asks for the scene to be loaded at the end of this frame; false (and a log line) for an unknown name.
    bool loadScene(std::string_view name);
    // Loads at once (start-up and tests).
    bool loadSceneNow(std::string_view name);

    Scene& activeScene() { return *mActive; }
    Scene& keptScene() { return *mKept; }
    ComponentRegistry& registry() { return mRegistry; }
    void dontDestroyOnLoad(GameObject& object);

    // Object by path in the active scene, then among the kept objects.
    GameObject* find(std::string_view path) const;
    // The component of type T that a depth-first walk of the active scene, then of the kept objects, meets
    // first on an object active in the hierarchy. Only the components of type T are visited.
    template <class T>
    T* findObjectOfType() const {
        T* best = nullptr;
        mRegistry.forEachOfType<T>([&](T& candidate) {
            const Component& c = candidate;
            if (c.isAlive() && isFindable(c) && (!best || precedes(c, *best))) best = &candidate;
        });
        return best;
    }
    // Calls fn(T&) for every findable component of type T, in no particular order: a visit of that type's
    // components, not a walk of the scenes.
    template <class T, class Fn>
    void forEachOfType(Fn&& fn) const {
        mRegistry.forEachOfType<T>([&](T& candidate) {
            const Component& c = candidate;
            if (c.isAlive() && isFindable(c)) fn(candidate);
        });
    }
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        auto found = mActive->findObjectsOfType<T>(includeInactive);
        for (T* t : mKept->findObjectsOfType<T>(includeInactive)) found.push_back(t);
        return found;
    }
    // Calls fn on every object of both scenes, roots in order, depth first.
    void forEachRoot(const std::function<void(GameObject&)>& fn) const;

    // End-of-frame work: deferred destruction, then a requested scene load.
    void endFrame();
    // Increases with every scene load.
    int loadCount() const { return mLoadCount; }

private:
    // Alive, on an object active in the hierarchy of the active or the kept scene.
    bool isFindable(const Component& component) const;
    // a comes before b: the active scene before the kept one, then in depth-first order.
    bool precedes(const Component& a, const Component& b) const;

    ComponentRegistry mRegistry;  // declared first: scenes unregister from it while they are torn down
    std::map<std::string, Builder, std::less<>> mBuilders;
    std::unique_ptr<Scene> mKept;
    std::unique_ptr<Scene> mActive;
    std::string mPendingLoad;
    int mLoadCount = 0;
};

}  // namespace gb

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
    template <class T>
    T* findObjectOfType() const {
        if (T* t = mActive->findObjectOfType<T>()) return t;
        return mKept->findObjectOfType<T>();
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
    ComponentRegistry mRegistry;  // declared first: scenes unregister from it while they are torn down
    std::map<std::string, Builder, std::less<>> mBuilders;
    std::unique_ptr<Scene> mKept;
    std::unique_ptr<Scene> mActive;
    std::string mPendingLoad;
    int mLoadCount = 0;
};

}  // namespace gb

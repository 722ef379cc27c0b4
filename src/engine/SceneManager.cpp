#include "engine/SceneManager.h"

#include "engine/Log.h"

namespace gb {

SceneManager::SceneManager()
    : mKept(std::make_unique<Scene>("DontDestroyOnLoad", mRegistry)),
      mActive(std::make_unique<Scene>("Empty", mRegistry)) {}

SceneManager::~SceneManager() {
    // Shut down like a scene load: everything is marked destroyed before any teardown callback runs.
    mActive->destroyAll();
    mKept->destroyAll();
    mRegistry.flushDestroyed();
    mActive.reset();
    mKept.reset();
}

void SceneManager::registerScene(std::string name, Builder builder) {
    mBuilders[std::move(name)] = std::move(builder);
}

bool SceneManager::hasScene(std::string_view name) const {
    return mBuilders.find(name) != mBuilders.end();
}

bool SceneManager::loadScene(std::string_view name) {
    if (!hasScene(name)) {
        Log::error("loadScene: no scene named '" + std::string(name) + "'");
        return false;
    }
    mPendingLoad = std::string(name);
    return true;
}

bool SceneManager::loadSceneNow(std::string_view name) {
    auto it = mBuilders.find(name);
    if (it == mBuilders.end()) {
        Log::error("loadScene: no scene named '" + std::string(name) + "'");
        return false;
    }
    mActive->destroyAll();
    mRegistry.flushDestroyed();
    mActive = std::make_unique<Scene>(it->first, mRegistry);
    ++mLoadCount;
    Builder builder = it->second;
    builder(*mActive);
    return true;
}

void SceneManager::dontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->parent()) root = root->parent();
    if (root->scene() == mKept.get()) return;
    Scene* from = root->scene();
    if (!from) return;
    mKept->adopt(from->detachRoot(*root));
}

GameObject* SceneManager::find(std::string_view path) const {
    if (GameObject* o = mActive->find(path)) return o;
    return mKept->find(path);
}

void SceneManager::forEachRoot(const std::function<void(GameObject&)>& fn) const {
    for (Scene* s : {mActive.get(), mKept.get()})
        for (size_t i = 0; i < s->roots().size(); ++i) fn(*s->roots()[i]);
}

void SceneManager::endFrame() {
    mRegistry.flushDestroyed();
    if (!mPendingLoad.empty()) {
        std::string name = std::move(mPendingLoad);
        mPendingLoad.clear();
        loadSceneNow(name);
    }
}

}  // namespace gb

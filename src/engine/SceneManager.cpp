/*
 * Keeps two scenes, the active one that each load replaces and the kept one that survives loads,
 * over a single component registry. loadScene only records a name; endFrame first flushes
 * requested destruction and then carries out the load through loadSceneNow. Component searches go
 * through the registry, so isFindable and precedes restore the scene limits and the depth-first
 * order that a walk would give.
 */
#include "engine/SceneManager.h"

#include <algorithm>
#include <vector>

#include "engine/Log.h"

namespace gb {

// Both scenes exist from the start, so the other methods use them without a null check.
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

namespace {

// The object's ancestors from its root down to the object itself, in a list kept between calls.
const std::vector<const GameObject*>& chainOf(const GameObject& object, std::vector<const GameObject*>& chain) {
    chain.clear();
    for (const GameObject* o = &object; o; o = o->parent()) chain.push_back(o);
    std::reverse(chain.begin(), chain.end());
    return chain;
}

// Position of the component in its object's list, which orders two components on the same object.
size_t componentIndex(const Component& component) {
    const auto& all = component.gameObject().components();
    return static_cast<size_t>(std::find_if(all.begin(), all.end(), [&](auto& c) { return c.get() == &component; }) -
                               all.begin());
}

}  // namespace

bool SceneManager::isFindable(const Component& component) const {
    const GameObject& object = component.gameObject();
    // An object built outside any scene matches neither scene and is left out.
    return (object.scene() == mActive.get() || object.scene() == mKept.get()) && object.activeInHierarchy();
}

bool SceneManager::precedes(const Component& a, const Component& b) const {
    const GameObject& objectA = a.gameObject();
    const GameObject& objectB = b.gameObject();
    const bool activeA = objectA.scene() == mActive.get(), activeB = objectB.scene() == mActive.get();
    if (activeA != activeB) return activeA;
    if (&objectA == &objectB) return componentIndex(a) < componentIndex(b);
    static std::vector<const GameObject*> chainA, chainB;
    chainOf(objectA, chainA);
    chainOf(objectB, chainB);
    // Skips the shared ancestors. For Root/A/B and Root/C the chains part at depth 1, so the
    // sibling order of A and C decides; with different roots they part at depth 0.
    size_t depth = 0;
    while (depth < chainA.size() && depth < chainB.size() && chainA[depth] == chainB[depth]) ++depth;
    if (depth == chainA.size()) return true;  // a is on an ancestor of b's object
    if (depth == chainB.size()) return false;
    return chainA[depth]->siblingIndex() < chainB[depth]->siblingIndex();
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
    // A second request in the same frame replaces the first.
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
    // The new scene is active, and the load counted, before its builder runs, so searches made by
    // the builder look in the new scene.
    mActive = std::make_unique<Scene>(it->first, mRegistry);
    ++mLoadCount;
    // Runs a copy, so a builder that registers its own name again does not replace the function
    // being executed.
    Builder builder = it->second;
    builder(*mActive);
    return true;
}

void SceneManager::dontDestroyOnLoad(GameObject& object) {
    // The whole tree moves, since only a root can be detached from its scene.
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
    // fn gets the roots themselves and descends on its own if it needs to. The index and the size
    // are read anew each turn, so roots that fn appends are visited too.
    for (Scene* s : {mActive.get(), mKept.get()})
        for (size_t i = 0; i < s->roots().size(); ++i) fn(*s->roots()[i]);
}

void SceneManager::endFrame() {
    mRegistry.flushDestroyed();
    if (!mPendingLoad.empty()) {
        // The request is taken out before the load, so a loadScene call made by the builder stays
        // pending for the next endFrame.
        std::string name = std::move(mPendingLoad);
        mPendingLoad.clear();
        loadSceneNow(name);
    }
}

}  // namespace gb

/*
 * Holds the root objects of one scene and moves whole object trees in and out of it. New objects
 * pass through adopt, which hands ownership to a parent or to the root list, sets the scene on the
 * tree and only then runs Lifecycle::sync. detachRoot and attachRoot transfer ownership of a root
 * without running that step.
 */
#include "engine/Scene.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/Lifecycle.h"
#include "engine/Transform.h"

namespace gb {

Scene::Scene(std::string name, ComponentRegistry& registry) : mName(std::move(name)), mRegistry(registry) {}

Scene::~Scene() {
    // All roots are torn down before the first is freed, so teardown of one root can still reach
    // the objects of another.
    for (auto& root : mRoots) Lifecycle::teardown(*root);
    mRoots.clear();
}

GameObject& Scene::createObject(std::string name, GameObject::Kind kind) {
    return adopt(std::make_unique<GameObject>(std::move(name), kind));
}

GameObject& Scene::adopt(std::unique_ptr<GameObject> object, GameObject* parent, bool worldPositionStays) {
    GameObject& ref = *object;
    Transform& t = ref.transform();
    // The placement is read before the object gets its parent, as these numbers may be reapplied
    // below as world values.
    Vec2 pos = t.localPosition();
    float rot = t.localRotation();
    Vec2 scale = t.localScale();
    if (parent) {
        ref.mParent = parent;
        ref.forgetPlacement();
        ref.appendTo(parent->mChildren, std::move(object));
        ref.setSceneRecursive(parent->mScene);
    } else {
        attachRoot(std::move(object));
        ref.setSceneRecursive(this);
    }
    if (worldPositionStays && parent) {
        Vec2 parentScale = parent->transform().lossyScale();
        // A scale of 3 under a parent scale of 2 becomes 1.5; a parent axis of zero cannot be
        // divided by and gives 1.
        t.setLocalScale(
            {parentScale.x != 0 ? scale.x / parentScale.x : 1, parentScale.y != 0 ? scale.y / parentScale.y : 1});
        t.setRotation(rot);
        t.setPosition(pos);
    }
    // A destroy requested before the object had a scene is queued now that it has one.
    if (ref.mDestroyRequested) mRegistry.queueDestroy(ref);
    Lifecycle::sync(ref);
    return ref;
}

GameObject* Scene::find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (auto& root : mRoots) {
        if (root->name() != head || root->isDestroyed()) continue;
        if (slash == std::string_view::npos) return root.get();
        // Roots may share a name, so a failed search below one goes on with the next.
        if (GameObject* found = root->find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Scene::destroyAll() {
    for (auto& root : mRoots) GameObject::destroy(root.get());
}

std::unique_ptr<GameObject> Scene::detachRoot(GameObject& root) {
    const size_t slot = root.slotIn(mRoots);
    if (slot == mRoots.size()) return nullptr;
    auto owned = std::move(mRoots[slot]);
    mRoots.erase(mRoots.begin() + static_cast<std::ptrdiff_t>(slot));
    return owned;
}

void Scene::attachRoot(std::unique_ptr<GameObject> root, int index) {
    root->mParent = nullptr;
    root->transform().markWorldStale();
    // An index outside the current list, such as the default -1, appends.
    if (index < 0 || index >= static_cast<int>(mRoots.size())) {
        GameObject& ref = *root;
        ref.appendTo(mRoots, std::move(root));
    } else {
        root->mSiblingSlot = static_cast<size_t>(index);
        mRoots.insert(mRoots.begin() + index, std::move(root));
    }
}

}  // namespace gb

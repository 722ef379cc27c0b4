#include "engine/ObjectPool.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Lifecycle.h"
#include "engine/Log.h"
#include "engine/PoolListener.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"

namespace gb {
namespace {

void notify(GameObject& object, const char* callback, void (PoolListener::*hook)()) {
    std::vector<Component*> components;
    object.collectComponentsInChildren(components);
    for (Component* c : components)
        if (auto* listener = dynamic_cast<PoolListener*>(c); listener && c->isAlive())
            Lifecycle::guard(*c, callback, [&] { (listener->*hook)(); });
}

Vec2 placedPosition(const GameObject& object) {
    RectTransform* rt = object.rectTransform();
    return rt ? rt->anchoredPosition() : object.transform().localPosition();
}

void placePosition(GameObject& object, Vec2 position) {
    if (RectTransform* rt = object.rectTransform())
        rt->setAnchoredPosition(position);
    else
        object.transform().setLocalPosition(position);
}

}  // namespace

void ObjectPool::setLimit(std::string_view templatePath, size_t limit) {
    mLimits[std::string(templatePath)] = limit;
}

size_t ObjectPool::limit(std::string_view templatePath) const {
    auto it = mLimits.find(templatePath);
    return it == mLimits.end() ? 0 : it->second;
}

GameObject& ObjectPool::root() {
    if (!mRoot) {
        SceneManager& scenes = Engine::current().scenes();
        mRoot = &scenes.keptScene().createObject("Pool " + mName);
    }
    return *mRoot;
}

void ObjectPool::dropDestroyed() {
    std::erase_if(mInstances, [](const Instance& i) { return !i.object; });
}

ObjectPool::Instance* ObjectPool::create(std::string_view templatePath) {
    std::unique_ptr<GameObject> built = Engine::current().resources().build(templatePath);
    if (!built) return nullptr;
    Instance instance;
    instance.templatePath = std::string(templatePath);
    instance.position = placedPosition(*built);
    instance.rotation = built->transform().localRotation();
    instance.scale = built->transform().localScale();
    built->setActive(false);
    GameObject& parent = root();
    instance.object = &parent.scene()->adopt(std::move(built), &parent);
    mInstances.push_back(std::move(instance));
    return &mInstances.back();
}

ObjectPool::Instance* ObjectPool::free(std::string_view templatePath) {
    for (Instance& i : mInstances)
        if (!i.spawned && i.templatePath == templatePath) return &i;
    return nullptr;
}

ObjectPool::Instance* ObjectPool::oldestSpawned(std::string_view templatePath) {
    Instance* oldest = nullptr;
    for (Instance& i : mInstances)
        if (i.spawned && i.templatePath == templatePath && (!oldest || i.spawnSerial < oldest->spawnSerial))
            oldest = &i;
    return oldest;
}

ObjectPool::Instance* ObjectPool::find(const GameObject& object) {
    for (Instance& i : mInstances)
        if (i.object.get() == &object) return &i;
    return nullptr;
}

void ObjectPool::preload(std::string_view templatePath, size_t count) {
    dropDestroyed();
    size_t cap = limit(templatePath);
    if (cap != 0) count = std::min(count, cap);
    while (this->count(templatePath) < count)
        if (!create(templatePath)) return;
}

GameObject* ObjectPool::spawn(std::string_view templatePath, GameObject* parent, std::optional<Vec2> worldPosition) {
    dropDestroyed();
    Instance* instance = free(templatePath);
    size_t cap = limit(templatePath);
    if (!instance && cap != 0 && count(templatePath) >= cap) {
        instance = oldestSpawned(templatePath);
        if (instance) takeBack(*instance);
        dropDestroyed();  // a despawn callback may have destroyed it
        instance = free(templatePath);
    }
    if (!instance) instance = create(templatePath);
    return instance ? hand(*instance, parent, worldPosition) : nullptr;
}

// Callbacks may spawn or despawn and so move the instance list: after them only local handles are used.
GameObject* ObjectPool::hand(Instance& instance, GameObject* parent, std::optional<Vec2> worldPosition) {
    Handle<GameObject> handle = instance.object;
    GameObject& object = *handle;
    instance.spawned = true;
    instance.spawnSerial = ++mSpawnSerial;
    if (parent && parent->isDestroyed()) {
        Log::warning("ObjectPool " + mName + ": spawn under a destroyed parent; '" + object.name() +
                     "' goes under the pool's root");
        parent = nullptr;
    }
    object.setParent(parent ? parent : &root(), false);
    placePosition(object, instance.position);
    object.transform().setLocalRotation(instance.rotation);
    object.transform().setLocalScale(instance.scale);
    if (worldPosition) object.transform().setPosition(*worldPosition);
    object.setActive(true);
    if (handle) notify(object, "onSpawned", &PoolListener::onSpawned);
    return handle.get();
}

void ObjectPool::takeBack(Instance& instance) {
    Handle<GameObject> handle = instance.object;
    instance.spawned = false;
    notify(*handle, "onDespawned", &PoolListener::onDespawned);
    if (!handle) return;
    handle->setActive(false);
    handle->setParent(&root(), false);
}

bool ObjectPool::despawn(GameObject& object) {
    Instance* instance = find(object);
    if (!instance) return false;
    if (!instance->spawned) {
        Log::debug("ObjectPool " + mName + ": '" + object.name() + "' is already despawned");
        return true;
    }
    takeBack(*instance);
    return true;
}

void ObjectPool::despawnAll() {
    dropDestroyed();
    for (size_t i = 0; i < mInstances.size(); ++i)
        if (mInstances[i].spawned && mInstances[i].object) takeBack(mInstances[i]);
}

bool ObjectPool::owns(const GameObject& object) const {
    return std::any_of(mInstances.begin(), mInstances.end(),
                       [&](const Instance& i) { return i.object.get() == &object; });
}

bool ObjectPool::isSpawned(const GameObject& object) const {
    return std::any_of(mInstances.begin(), mInstances.end(),
                       [&](const Instance& i) { return i.spawned && i.object.get() == &object; });
}

template <class Pred>
size_t ObjectPool::countIf(std::string_view templatePath, Pred pred) const {
    return std::count_if(mInstances.begin(), mInstances.end(), [&](const Instance& i) {
        return i.object && (templatePath.empty() || i.templatePath == templatePath) && pred(i);
    });
}

size_t ObjectPool::count(std::string_view templatePath) const {
    return countIf(templatePath, [](const Instance&) { return true; });
}

size_t ObjectPool::spawnedCount(std::string_view templatePath) const {
    return countIf(templatePath, [](const Instance& i) { return i.spawned; });
}

}  // namespace gb

/*
 * Keeps built template objects for reuse, moving each between its group's free list and the
 * caller. spawn takes the lowest free slot, recalls the instance out longest when at the limit, or
 * builds a new one; hand then places and activates it, and takeBack reverses that. A slot is an
 * index into mInstances, held both by the group's heap and by the object itself, so compaction has
 * to rewrite both. Hooks run from hand and takeBack may re-enter the pool, so the bookkeeping is
 * settled before they run.
 */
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

// Calls the hook of every pool listener on the object and its active children. A listener removed by an
// earlier hook is skipped; one added by a hook is not called.
void notify(GameObject& object, const char* callback, void (PoolListener::*hook)()) {
    // Hooks reach active objects only, so callers must notify while the object is active: after
    // activation on spawn, before deactivation on despawn.
    if (!object.activeInHierarchy()) return;
    // A hook may destroy the object; the handle then turns null and stops either loop.
    Handle<GameObject> alive(&object);
    const size_t count = object.components().size();
    for (size_t i = 0; i < count && alive && i < object.components().size(); ++i) {
        Component& c = *object.components()[i];
        if (auto* listener = ComponentCast::to<PoolListener>(c); listener && c.isAlive())
            Lifecycle::guard(c, callback, [&] { (listener->*hook)(); });
    }
    const size_t children = object.childCount();
    for (size_t i = 0; i < children && alive; ++i)
        if (GameObject* child = object.child(i)) notify(*child, callback, hook);
}

// Reads the same kind of position that placePosition writes, so what create stores is what hand
// restores.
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

// std::greater turns the standard max-heap into a min-heap; push and pop must use the same
// comparison or the order breaks.
void ObjectPool::Group::push(size_t slot) {
    despawned.push_back(slot);
    std::push_heap(despawned.begin(), despawned.end(), std::greater<>());
}

// The heap must not be empty; free checks that before each call.
size_t ObjectPool::Group::pop() {
    std::pop_heap(despawned.begin(), despawned.end(), std::greater<>());
    const size_t slot = despawned.back();
    despawned.pop_back();
    return slot;
}

// Only later spawns and preloads look at the limit: instances already made beyond it stay.
void ObjectPool::setLimit(std::string_view templatePath, size_t limit) {
    mLimits[std::string(templatePath)] = limit;
}

size_t ObjectPool::limit(std::string_view templatePath) const {
    auto it = mLimits.find(templatePath);
    return it == mLimits.end() ? 0 : it->second;
}

// Made on first use, and made again if the previous root was destroyed, since the handle then
// reads null.
GameObject& ObjectPool::root() {
    if (!mRoot) {
        SceneManager& scenes = Engine::current().scenes();
        mRoot = &scenes.keptScene().createObject("Pool " + mName);
    }
    return *mRoot;
}

// Groups are never removed, so an index stays valid for the pool's life, while a reference could
// dangle when mGroups grows.
size_t ObjectPool::groupOf(std::string_view templatePath) {
    auto it = mGroupIndex.find(templatePath);
    if (it != mGroupIndex.end()) return it->second;
    mGroups.push_back({std::string(templatePath), {}});
    return mGroupIndex.emplace(std::string(templatePath), mGroups.size() - 1).first->second;
}

const ObjectPool::Group* ObjectPool::findGroup(std::string_view templatePath) const {
    auto it = mGroupIndex.find(templatePath);
    return it == mGroupIndex.end() ? nullptr : &mGroups[it->second];
}

// Appends a new instance that is neither spawned nor on the free list: the caller must do one or
// the other. The pointer holds only until the next create, which may grow or compact the list.
ObjectPool::Instance* ObjectPool::create(size_t group) {
    std::unique_ptr<GameObject> built = Engine::current().resources().build(mGroups[group].templatePath);
    if (!built) return nullptr;
    Instance instance;
    instance.group = group;
    // The template's own placement is saved before adoption, so each later spawn can undo whatever
    // the last user changed.
    instance.position = placedPosition(*built);
    instance.rotation = built->transform().localRotation();
    instance.scale = built->transform().localScale();
    built->setActive(false);
    GameObject& parent = root();
    GameObject& adopted = parent.scene()->adopt(std::move(built), &parent);
    instance.object = &adopted;
    Group& made = mGroups[group];
    if (++made.made > made.despawned.capacity()) made.despawned.reserve(2 * made.made);
    // Compacting before the append keeps the new instance out of the rebuilt free lists and leaves
    // its slot, taken just below, correct.
    compact();
    adopted.mPool = this;
    adopted.mPoolSlot = mInstances.size();
    mInstances.push_back(std::move(instance));
    return &mInstances.back();
}

void ObjectPool::compact() {
    // The first compaction waits for 64 entries; after one that keeps 100, the next waits for 200.
    // Doubling spreads the cost of the full walk over many creations.
    if (mInstances.size() < std::max<size_t>(64, 2 * mCompactedSize)) return;
    // The order of the rest is kept, so a lower slot still means made earlier.
    std::erase_if(mInstances, [](const Instance& i) { return !i.object; });
    for (Group& group : mGroups) {
        // Removal shifts the slots, so the old heaps are useless: when slot 1 of 0 to 3 goes, 2
        // becomes 1 and 3 becomes 2.
        group.despawned.clear();
        group.made = 0;
    }
    for (size_t slot = 0; slot < mInstances.size(); ++slot) {
        Instance& i = mInstances[slot];
        i.object->mPoolSlot = slot;
        ++mGroups[i.group].made;
        if (!i.spawned) mGroups[i.group].push(slot);
    }
    mCompactedSize = mInstances.size();
}

// The first made of the despawned instances still alive; destroyed ones met on the way are left behind.
ObjectPool::Instance* ObjectPool::free(size_t group) {
    // With slots 2, 5 and 7 waiting and 2 destroyed, 2 is popped and dropped, and 5 is returned.
    auto& despawned = mGroups[group].despawned;
    while (!despawned.empty()) {
        Instance& i = mInstances[mGroups[group].pop()];
        if (i.object && !i.spawned) return &i;
    }
    return nullptr;
}

// The smallest serial went out longest ago. Slots cannot tell this, as a reused one keeps its
// place: serials 4, 2 and 3 in slots 0, 1 and 2 give slot 1.
ObjectPool::Instance* ObjectPool::oldestSpawned(size_t group) {
    Instance* oldest = nullptr;
    for (Instance& i : mInstances)
        if (i.object && i.spawned && i.group == group && (!oldest || i.spawnSerial < oldest->spawnSerial)) oldest = &i;
    return oldest;
}

// The object carries its pool and slot, so no search is needed; the final comparison confirms that
// the slot really holds this object.
const ObjectPool::Instance* ObjectPool::find(const GameObject& object) const {
    if (object.mPool != this || object.mPoolSlot >= mInstances.size()) return nullptr;
    const Instance& i = mInstances[object.mPoolSlot];
    return i.object.get() == &object ? &i : nullptr;
}

ObjectPool::Instance* ObjectPool::find(const GameObject& object) {
    return const_cast<Instance*>(static_cast<const ObjectPool*>(this)->find(object));
}

void ObjectPool::preload(std::string_view templatePath, size_t count) {
    const size_t group = groupOf(templatePath);
    size_t cap = limit(templatePath);
    // The count covers live instances, spawned ones too: with 3 live, a limit of 10 and 20 asked
    // for, 7 are built.
    if (cap != 0) count = std::min(count, cap);
    while (this->count(templatePath) < count) {
        Instance* instance = create(group);
        // A template that cannot be built would never raise the count, so the loop has to end
        // here.
        if (!instance) return;
        mGroups[group].push(static_cast<size_t>(instance - mInstances.data()));
    }
}

GameObject* ObjectPool::spawn(std::string_view templatePath, GameObject* parent, std::optional<Vec2> worldPosition) {
    const size_t group = groupOf(templatePath);
    Instance* instance = free(group);
    size_t cap = limit(templatePath);
    // count and oldestSpawned walk the whole list, which spawn needs only when a limit is set and
    // nothing is free.
    if (!instance && cap != 0 && count(templatePath) >= cap) {
        instance = oldestSpawned(group);
        if (instance) takeBack(*instance);
        // takeBack put the slot on the free list, so it must be popped from there rather than used
        // directly.
        instance = free(group);  // a despawn callback may have destroyed it
    }
    if (!instance) instance = create(group);
    return instance ? hand(*instance, parent, worldPosition) : nullptr;
}

// Callbacks may spawn or despawn and so move the instance list: after them only local handles are used.
GameObject* ObjectPool::hand(Instance& instance, GameObject* parent, std::optional<Vec2> worldPosition) {
    Handle<GameObject> handle = instance.object;
    GameObject& object = *handle;
    // Marked before any callback can run, or a compaction started by a nested spawn would put this
    // instance on the free list.
    instance.spawned = true;
    instance.spawnSerial = ++mSpawnSerial;
    if (parent && parent->isDestroyed()) {
        Log::warning("ObjectPool " + mName + ": spawn under a destroyed parent; '" + object.name() +
                     "' goes under the pool's root");
        parent = nullptr;
    }
    GameObject& target = parent ? *parent : root();
    // The despawned instances wait under the root in no order that matters: the one leaving goes last first.
    if (object.parent() == &root() && &target != &root()) object.swapWithLastSibling();
    // Reparenting comes first because the saved placement is relative to the new parent; the world
    // position follows and overrides the local one.
    object.setParent(&target, false);
    placePosition(object, instance.position);
    object.transform().setLocalRotation(instance.rotation);
    object.transform().setLocalScale(instance.scale);
    if (worldPosition) object.transform().setPosition(*worldPosition);
    // Activated only once fully placed, so onSpawned sees the final position. Under an inactive
    // parent the object stays inactive in the hierarchy and gets no onSpawned.
    object.setActive(true);
    if (handle) notify(object, "onSpawned", &PoolListener::onSpawned);
    // Null when a callback destroyed the object.
    return handle.get();
}

void ObjectPool::takeBack(Instance& instance) {
    Handle<GameObject> handle = instance.object;
    // Cleared before the hook, so a despawn of the same object from inside onDespawned finds it
    // already despawned instead of recursing.
    instance.spawned = false;
    // The slot is worked out now because the hook may move the list and leave instance dangling.
    mGroups[instance.group].push(static_cast<size_t>(&instance - mInstances.data()));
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
    // Walks by index and reads the size afresh, since a hook that spawns can reallocate the list.
    for (size_t i = 0; i < mInstances.size(); ++i)
        if (mInstances[i].spawned && mInstances[i].object) takeBack(mInstances[i]);
}

bool ObjectPool::owns(const GameObject& object) const {
    return find(object) != nullptr;
}

bool ObjectPool::isSpawned(const GameObject& object) const {
    const Instance* instance = find(object);
    return instance && instance->spawned;
}

// An empty path counts across every group, while a path the pool has not seen gives 0. Destroyed
// instances still in the list are not counted.
template <class Pred>
size_t ObjectPool::countIf(std::string_view templatePath, Pred pred) const {
    const Group* group = templatePath.empty() ? nullptr : findGroup(templatePath);
    if (!templatePath.empty() && !group) return 0;
    return std::count_if(mInstances.begin(), mInstances.end(), [&](const Instance& i) {
        return i.object && (!group || &mGroups[i.group] == group) && pred(i);
    });
}

size_t ObjectPool::count(std::string_view templatePath) const {
    return countIf(templatePath, [](const Instance&) { return true; });
}

size_t ObjectPool::spawnedCount(std::string_view templatePath) const {
    return countIf(templatePath, [](const Instance& i) { return i.spawned; });
}

}  // namespace gb

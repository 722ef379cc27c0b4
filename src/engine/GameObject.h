#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/ComponentCast.h"
#include "engine/Handle.h"

namespace gb {

class Scene;
class Transform;
class RectTransform;

// A named scene object with a transform (a RectTransform for interface objects), components and ordered
// children. The object owns its components and children; its scene owns it when it is a root.
class GameObject : public Trackable {
public:
    enum class Kind { World, Ui };

    GameObject(std::string name, Kind kind);
    ~GameObject() override;

    const std::string& name() const { return mName; }
    void setName(std::string name) { mName = std::move(name); }
    int layer() const { return mLayer; }
    void setLayer(int layer) { mLayer = layer; }
    const std::string& tag() const { return mTag; }
    void setTag(std::string tag) { mTag = std::move(tag); }

    bool activeSelf() const { return mActiveSelf; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    Transform& transform() const { return *mTransform; }
    // Null for a world object.
    RectTransform* rectTransform() const;
    bool isUi() const { return mKind == Kind::Ui; }

    GameObject* parent() const { return mParent; }
    Scene* scene() const;
    size_t childCount() const { return mChildren.size(); }
    // Room for count children, so that objects moved under this one later (pooled effects) allocate nothing.
    void reserveChildren(size_t count) { mChildren.reserve(count); }
    GameObject* child(size_t index) const { return index < mChildren.size() ? mChildren[index].get() : nullptr; }
    // Direct child by name, or null.
    GameObject* findChild(std::string_view name) const;
    // Descendant by a path of names separated by "/" ("Top/Money"), or null.
    GameObject* find(std::string_view path) const;
    // Creates a child of the same kind (or the given kind), placed at its parent's origin.
    GameObject& createChild(std::string name);
    GameObject& createChild(std::string name, Kind kind);

    // Moves this object under newParent (null: a root of its scene). worldPositionStays keeps its world
    // placement, otherwise its local values are kept.
    void setParent(GameObject* newParent, bool worldPositionStays = true);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling();
    void setAsFirstSibling() { setSiblingIndex(0); }
    bool isChildOf(const GameObject& ancestor) const;

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        ComponentCast::prepare<T>();
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        attach(std::move(owned));
        return ref;
    }
    // First component of type T (alive), or null.
    template <class T>
    T* getComponent() const {
        for (auto& c : mComponents)
            if (auto* t = ComponentCast::to<T>(*c); t && c->isAlive()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> found;
        appendComponents(found);
        return found;
    }
    // Depth first, this object first; inactive objects are skipped unless includeInactive.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (auto& child : mChildren)
            if (auto* t = child->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void collectComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        appendComponents(out);
        for (auto& child : mChildren) child->collectComponentsInChildren(out, includeInactive);
    }
    template <class T>
    T* getComponentInParent() const {
        for (const GameObject* o = this; o; o = o->mParent)
            if (auto* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    // Calls fn(T&) for each alive component of type T on this object and, depth first, its children; inactive
    // objects are skipped unless includeInactive.
    template <class T, class Fn>
    void forEachComponentInChildren(Fn&& fn, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : mComponents)
            if (auto* t = ComponentCast::to<T>(*c); t && c->isAlive()) fn(*t);
        for (auto& child : mChildren) child->forEachComponentInChildren<T>(fn, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return mComponents; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return mChildren; }

    // Calls the named method on every component that has it; false when none has it.
    bool sendMessage(std::string_view method, std::string_view argument = {});

    // Destruction is deferred to the end of the frame; handles see the object gone at once and it gets
    // no further callbacks but onDisable/onDestroy.
    static void destroy(GameObject* object);
    static void destroy(Component* component);
    // Destruction requested for this object or an ancestor.
    bool isDestroyed() const;

private:
    friend class Scene;
    friend class Lifecycle;
    friend class Component;
    friend class ComponentRegistry;
    friend class ObjectPool;

    void attach(std::unique_ptr<Component> component);
    template <class T>
    void appendComponents(std::vector<T*>& out) const {
        for (auto& c : mComponents)
            if (auto* t = ComponentCast::to<T>(*c); t && c->isAlive()) out.push_back(t);
    }
    std::unique_ptr<GameObject> detachChild(GameObject& child);
    using Siblings = std::vector<std::unique_ptr<GameObject>>;
    // The object's place in its list of siblings (the list's size when it is not in it): the place it was put
    // at when that still holds, else found by a search.
    size_t slotIn(const Siblings& siblings) const;
    void appendTo(Siblings& siblings, std::unique_ptr<GameObject> self);
    // Swaps the object with its last sibling: for objects whose order among their siblings means nothing (the
    // despawned instances under a pool's root), so that taking the object out moves no other.
    void swapWithLastSibling();
    // The object has a new parent: its world placement and the rectangles of its subtree, which hang on the
    // parent's, are worked out again when next read.
    void forgetPlacement();
    void setSceneRecursive(Scene* scene);

    std::string mName;
    std::string mTag;
    Kind mKind;
    int mLayer = 0;
    bool mActiveSelf = true;
    bool mDestroyRequested = false;
    GameObject* mParent = nullptr;
    Scene* mScene = nullptr;
    Transform* mTransform = nullptr;
    const void* mPool = nullptr;  // the ObjectPool that made it, compared only
    size_t mPoolSlot = 0;         // its place in that pool
    size_t mSiblingSlot = 0;      // its place among its siblings when it was put there; checked before use
    std::vector<std::unique_ptr<Component>> mComponents;
    Siblings mChildren;
};

template <class T>
T* Component::getComponent() const {
    return mGameObject->getComponent<T>();
}

}  // namespace gb

/*
 * Keeps the tree of scene objects: who owns whom, in which scene, in what sibling order, and what
 * is active or marked for destruction. Ownership travels as a unique_ptr between a parent's child
 * list and the scene's roots; a move then updates the back pointers, the component registry and
 * the cached placement before Lifecycle::sync looks at the object. Destruction marks a subtree at
 * once and leaves the freeing to the registry's queue. Slots remembered for siblings are hints,
 * checked before each use.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/Lifecycle.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"

namespace gb {

// The transform goes straight into mComponents instead of through attach(), since a new object has
// no scene to index it in. mKind decides its type here, and rectTransform() relies on that for its
// unchecked cast.
GameObject::GameObject(std::string name, Kind kind) : mName(std::move(name)), mKind(kind) {
    std::unique_ptr<Transform> t;
    if (kind == Kind::Ui)
        t = std::make_unique<RectTransform>();
    else
        t = std::make_unique<Transform>();
    mTransform = t.get();
    t->mGameObject = this;
    mComponents.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Children first, then components, so no component outlives the object it points at.
    mChildren.clear();
    mComponents.clear();
}

RectTransform* GameObject::rectTransform() const {
    return mKind == Kind::Ui ? static_cast<RectTransform*>(mTransform) : nullptr;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->mParent)
        if (!o->mActiveSelf) return false;
    return true;
}

void GameObject::setActive(bool active) {
    if (mActiveSelf == active) return;
    mActiveSelf = active;
    Lifecycle::sync(*this);
}

Scene* GameObject::scene() const {
    return mScene;
}

GameObject* GameObject::findChild(std::string_view name) const {
    // An object marked for destruction stays in the list until it is freed, so it is passed over
    // and a replacement with the same name can be found.
    for (auto& child : mChildren)
        if (child->mName == name && !child->mDestroyRequested) return child.get();
    return nullptr;
}

GameObject* GameObject::find(std::string_view path) const {
    const GameObject* current = this;
    while (current && !path.empty()) {
        size_t slash = path.find('/');
        current = current->findChild(path.substr(0, slash));
        // For "Top/Money" the first pass looks up "Top" and leaves "Money"; the second finds no
        // slash, looks up the whole rest and empties the path, which ends the loop. An empty path
        // gives this object itself.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(current);
}

GameObject& GameObject::createChild(std::string name) {
    return createChild(std::move(name), mKind);
}

GameObject& GameObject::createChild(std::string name, Kind kind) {
    auto child = std::make_unique<GameObject>(std::move(name), kind);
    GameObject& ref = *child;
    ref.mParent = this;
    ref.appendTo(mChildren, std::move(child));
    ref.setSceneRecursive(mScene);
    // Runs last, when the child already has its parent, its list and its scene.
    Lifecycle::sync(ref);
    return ref;
}

size_t GameObject::slotIn(const Siblings& siblings) const {
    // Removing slot 1 of four siblings leaves the later two remembering 2 and 3 while they now
    // stand at 1 and 2. Comparing the pointer catches such a stale slot, and the search below
    // finds the true one.
    if (mSiblingSlot < siblings.size() && siblings[mSiblingSlot].get() == this) return mSiblingSlot;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == this; });
    return static_cast<size_t>(it - siblings.begin());
}

void GameObject::appendTo(Siblings& siblings, std::unique_ptr<GameObject> self) {
    mSiblingSlot = siblings.size();
    siblings.push_back(std::move(self));
}

void GameObject::swapWithLastSibling() {
    Siblings* siblings = mParent ? &mParent->mChildren : (mScene ? &mScene->mRoots : nullptr);
    if (!siblings) return;
    const size_t slot = slotIn(*siblings);
    // Covers both an object that is already last and one that is not in the list, for which slotIn
    // returns the size.
    if (slot + 1 >= siblings->size()) return;
    std::swap((*siblings)[slot], siblings->back());
    (*siblings)[slot]->mSiblingSlot = slot;
    mSiblingSlot = siblings->size() - 1;
}

std::unique_ptr<GameObject> GameObject::detachChild(GameObject& child) {
    const size_t slot = child.slotIn(mChildren);
    if (slot == mChildren.size()) return nullptr;
    auto owned = std::move(mChildren[slot]);
    mChildren.erase(mChildren.begin() + static_cast<std::ptrdiff_t>(slot));
    owned->mParent = nullptr;
    owned->forgetPlacement();
    return owned;
}

namespace {
void forgetRectsIn(const GameObject& object) {
    if (RectTransform* rt = object.rectTransform()) rt->forgetRect();
    for (auto& child : object.children()) forgetRectsIn(*child);
}
}  // namespace

void GameObject::forgetPlacement() {
    mTransform->markWorldStale();
    forgetRectsIn(*this);
}

bool GameObject::isChildOf(const GameObject& ancestor) const {
    for (const GameObject* o = mParent; o; o = o->mParent)
        if (o == &ancestor) return true;
    return false;
}

void GameObject::setParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == mParent) return;
    // Moving an object under its own descendant would close a loop of ownership cut off from the
    // scene, and walks up the parents would never end.
    if (newParent && (newParent == this || newParent->isChildOf(*this))) {
        Log::error("setParent: '" + mName + "' cannot become a child of its own descendant");
        return;
    }
    // Worked out only when kept: reading them computes the world placement the move then drops.
    Vec2 worldPos, worldScale;
    float worldRot = 0;
    if (worldPositionStays) {
        worldPos = mTransform->position();
        worldRot = mTransform->rotation();
        worldScale = mTransform->lossyScale();
    }

    // Between detaching and attaching, this local is the sole owner of the object.
    std::unique_ptr<GameObject> self;
    if (mParent)
        self = mParent->detachChild(*this);
    else if (mScene)
        self = mScene->detachRoot(*this);
    if (!self) {
        Log::error("setParent: '" + mName + "' is not owned by a scene");
        return;
    }
    Scene* targetScene = newParent ? newParent->mScene : mScene;
    if (newParent) {
        mParent = newParent;
        appendTo(newParent->mChildren, std::move(self));
    } else if (targetScene) {
        targetScene->attachRoot(std::move(self));
    }
    setSceneRecursive(targetScene);
    // Must come before the world values are restored below, so that they are not worked out from
    // placement cached under the old parent.
    forgetPlacement();
    if (worldPositionStays) {
        // A world scale of 2 under a parent scaled by 4 becomes a local scale of 0.5. An axis
        // where the parent's scale is 0 cannot be divided, so its local scale becomes 1.
        Vec2 parentScale = newParent ? newParent->transform().lossyScale() : Vec2{1, 1};
        mTransform->setLocalScale({parentScale.x != 0 ? worldScale.x / parentScale.x : 1,
                                   parentScale.y != 0 ? worldScale.y / parentScale.y : 1});
        mTransform->setRotation(worldRot);
        mTransform->setPosition(worldPos);
    }
    Lifecycle::sync(*this);
}

int GameObject::siblingIndex() const {
    // With neither parent nor scene, the object's own children stand in as a list it is never in,
    // so the result is 0.
    const auto& list = mParent ? mParent->mChildren : (mScene ? mScene->mRoots : mChildren);
    const size_t slot = slotIn(list);
    return slot < list.size() ? static_cast<int>(slot) : 0;
}

void GameObject::setSiblingIndex(int index) {
    auto* list = mParent ? &mParent->mChildren : (mScene ? &mScene->mRoots : nullptr);
    if (!list) return;
    int from = siblingIndex();
    // The index counts places after the object is taken out: moving B in A B C D to 2 leaves A C
    // D, then gives A C B D. Out of range values go to the nearest end, which setAsLastSibling
    // relies on.
    int to = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
    if (from == to) return;
    auto owned = std::move((*list)[from]);
    list->erase(list->begin() + from);
    list->insert(list->begin() + to, std::move(owned));
    mSiblingSlot = static_cast<size_t>(to);
}

void GameObject::setAsLastSibling() {
    setSiblingIndex(1 << 30);
}

void GameObject::attach(std::unique_ptr<Component> component) {
    Component& ref = *component;
    // The owner is set before the registry and Lifecycle see the component. The reference stays
    // valid after the move below, because only the pointer changes hands.
    ref.mGameObject = this;
    if (mScene) mScene->registry().index(ref);
    mComponents.push_back(std::move(component));
    Lifecycle::sync(*this);
    (void)ref;
}

bool GameObject::sendMessage(std::string_view method, std::string_view argument) {
    bool received = false;
    // Goes by index and rereads the size because a handler may add components, which can
    // reallocate the vector and would invalidate iterators.
    for (size_t i = 0; i < mComponents.size(); ++i) {
        Component* c = mComponents[i].get();
        if (c->isAlive() && c->receiveMessage(method, argument)) received = true;
    }
    return received;
}

void GameObject::setSceneRecursive(Scene* scene) {
    // A subtree's components are indexed in its scene's registry: a move between scenes sharing one keeps them.
    const bool sameRegistry = scene && mScene && &scene->registry() == &mScene->registry();
    mScene = scene;
    if (!sameRegistry)
        for (auto& c : mComponents) {
            if (scene)
                scene->registry().index(*c);
            else if (c->mIndexedIn)
                c->mIndexedIn->unindex(*c);
        }
    for (auto& child : mChildren) child->setSceneRecursive(scene);
}

bool GameObject::isDestroyed() const {
    // destroy() sets the flag only on the object it was given, so a descendant learns of it by
    // climbing.
    for (const GameObject* o = this; o; o = o->mParent)
        if (o->mDestroyRequested) return true;
    return false;
}

namespace {
void markSubtree(GameObject& object, const std::function<void(GameObject&)>& mark) {
    mark(object);
    for (auto& child : object.children()) markSubtree(*child, mark);
}
}  // namespace

void GameObject::destroy(GameObject* object) {
    if (!object || object->mDestroyRequested) return;
    object->mDestroyRequested = true;
    markSubtree(*object, [](GameObject& o) {
        o.markDestroyed();
        for (auto& c : o.mComponents) c->markDestroyed();
    });
    if (object->mScene)
        object->mScene->registry().queueDestroy(*object);
    else
        Log::warning("destroy: '" + object->mName + "' is in no scene; it is freed with its owner");
}

void GameObject::destroy(Component* component) {
    if (!component || !component->isAlive()) return;
    GameObject& owner = component->gameObject();
    // transform() dereferences mTransform without a check, so an object must keep its transform
    // for life.
    if (component == owner.mTransform) {
        Log::error("destroy: a transform cannot be removed from '" + owner.mName + "'");
        return;
    }
    component->markDestroyed();
    if (owner.mScene) owner.mScene->registry().queueDestroy(*component);
}

}  // namespace gb

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Handle.h"

namespace gb {

class GameObject;
class Transform;
class RectTransform;
class Collider2D;
class ComponentRegistry;

// A behaviour attached to a GameObject. The engine calls the hooks in this order:
// awake (once, when the object first becomes active in a loaded scene) -> onEnable -> start (once, before the
// first update) -> update / lateUpdate every frame -> onDisable -> onDestroy (deferred to the end of the frame).
// Every hook runs inside a guard: an exception ends that call only and is logged.
class Component : public Trackable {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *mGameObject; }
    Transform& transform() const;
    // The object's RectTransform, or null for a world object.
    RectTransform* rectTransform() const;

    bool enabled() const { return mEnabled; }
    void setEnabled(bool enabled);
    // Enabled and on an object active in the hierarchy of a loaded scene.
    bool isActiveAndEnabled() const { return mLiveEnabled; }

    template <class T>
    T* getComponent() const;

    // The class name for logs ("TafangUIManager").
    std::string typeName() const;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    // A class that does not override these has nothing to do each frame: the first call tells the registry, which
    // then passes the component by. An override never calls them.
    virtual void update(float /*dt*/) { mUpdates = false; }
    virtual void lateUpdate(float /*dt*/) { mLateUpdates = false; }
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // Likewise for the contact calls: a contact passes by a component once its class's empty call was made.
    virtual void onTriggerEnter2D(Collider2D& /*other*/) { mHearsEnter = false; }
    virtual void onTriggerStay2D(Collider2D& /*other*/) { mHearsStay = false; }
    virtual void onTriggerExit2D(Collider2D& /*other*/) { mHearsExit = false; }

    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationFocus(bool /*focused*/) {}
    virtual void onApplicationQuit() {}

    // Named methods reachable by GameObject::sendMessage and animation events.
    using Message = std::function<void(std::string_view argument)>;
    void registerMessage(std::string name, Message method) { mMessages[std::move(name)] = std::move(method); }
    // True when the component has the method; it is then called (inside the guard).
    bool receiveMessage(std::string_view name, std::string_view argument);

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class ComponentRegistry;
    friend class ComponentCast;
    friend class ComponentList;
    friend class ContactSet;

    static constexpr size_t kNoClassIndex = static_cast<size_t>(-1);

    GameObject* mGameObject = nullptr;
    bool mEnabled = true;
    bool mAwoken = false;
    bool mStarted = false;
    bool mLiveEnabled = false;  // onEnable delivered and not yet matched by onDisable
    bool mUpdates = true;       // false once update turned out to be the empty one
    bool mLateUpdates = true;
    bool mHearsEnter = true;  // false once the trigger call turned out to be the empty one
    bool mHearsStay = true;
    bool mHearsExit = true;
    // Places in the registry's lists of enabled components and of those to update and late-update.
    size_t mEnabledSlot = 0;
    size_t mUpdateSlot = 0;
    size_t mLateUpdateSlot = 0;
    mutable size_t mClassIndex = kNoClassIndex;  // given by ComponentCast on the first cast
    ComponentRegistry* mIndexedIn = nullptr;     // listed by class while its object is in a scene
    size_t mIndexSlot = 0;
    std::unordered_map<std::string, Message> mMessages;
};

}  // namespace gb

// Component::getComponent is defined with GameObject; every user of a component gets both.
#include "engine/GameObject.h"  // IWYU pragma: export

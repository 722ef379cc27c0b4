#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Transform.h"

namespace gb {

// What a tween belongs to: an object (through its transform) or a component. A tween whose target is gone
// ends silently; its callbacks run guarded in the target's name.
class TweenTarget {
public:
    TweenTarget(GameObject& object) : mComponent(&object.transform()) {}  // NOLINT: implicit by design
    TweenTarget(Component& component) : mComponent(&component) {}         // NOLINT: implicit by design

    // Null once the target's destruction was requested.
    Component* get() const { return mComponent.get(); }

private:
    Handle<Component> mComponent;
};

}  // namespace gb

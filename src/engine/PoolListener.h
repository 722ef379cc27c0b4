#pragma once

namespace gb {

// Implemented by components of pooled objects that want to know when they are handed out and taken back.
// onSpawned runs after the object is active again (after its onEnable); onDespawned runs while it is still
// active (before its onDisable). Both reach every active component of the object and its children.
class PoolListener {
public:
    virtual ~PoolListener() = default;
    virtual void onSpawned() {}
    virtual void onDespawned() {}
};

}  // namespace gb

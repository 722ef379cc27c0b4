#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/ContactSet.h"
#include "engine/EnabledList.h"
#include "engine/FrameSystem.h"
#include "engine/Rect.h"
#include "engine/SweepAndPrune.h"
#include "engine/WorldShape.h"

namespace gb {

class Collider2D;
class GameObject;

// 2D trigger contacts. Once per frame (after the updates and animations) it finds the overlapping pairs among
// the enabled colliders and reports their contacts (see ContactSet). A pair takes part when the colliders sit on
// different objects, at least one is a trigger and the layer collision matrix lets their layers meet (every
// pair of layers does by default). Layers are GameObject::layer(); a value outside 0..31 counts as layer 0.
class Physics2D : public FrameSystem {
public:
    static constexpr int kLayerCount = 32;
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

    Physics2D();

    void simulate(float dt) override;

    void setLayerCollision(int layerA, int layerB, bool collide);
    bool layerCollision(int layerA, int layerB) const;

    // Enabled colliders (triggers or not) on a layer of layerMask touching the point or the circle, in
    // registration order; the single forms return the first, or null.
    Collider2D* overlapPoint(Vec2 point, std::uint32_t layerMask = kAllLayers);
    Collider2D* overlapCircle(Vec2 center, float radius, std::uint32_t layerMask = kAllLayers);
    std::vector<Collider2D*> overlapCircleAll(Vec2 center, float radius, std::uint32_t layerMask = kAllLayers);

    // Calls fn(Collider2D&) for every enabled collider, in registration order.
    template <class Fn>
    void forEachCollider(Fn&& fn) {
        mColliders.forEach(std::forward<Fn>(fn));
    }
    size_t colliderCount() const { return mColliders.size(); }
    size_t contactCount() const { return mContacts.size(); }

private:
    friend class Collider2D;
    // What the pair filter reads, copied once a step so that testing a pair touches no collider.
    struct Entry {
        Collider2D* collider;
        WorldShape shape;
        int layer;
        const GameObject* object;
        bool trigger;
    };

    void add(Collider2D& collider);
    void remove(Collider2D& collider);
    bool interacts(const Entry& a, const Entry& b) const;
    static int layerOf(const Collider2D& collider);

    EnabledList<Collider2D> mColliders;
    std::array<std::uint32_t, kLayerCount> mLayerMatrix;
    std::uint64_t mNextContactId = 1;
    ContactSet mContacts;
    SweepAndPrune mBroadPhase;
    // Per-frame buffers, kept to spare allocations.
    std::vector<Entry> mEntries;
    std::vector<SweepAndPrune::Box> mBounds;  // triggers active: a pair needs a trigger
    std::vector<SweepAndPrune::Pair> mCandidates;
    std::vector<ContactSet::Overlap> mOverlaps;
};

}  // namespace gb

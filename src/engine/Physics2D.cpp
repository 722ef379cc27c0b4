/*
 * Each step copies the live colliders into flat entries with matching boxes, has the broad phase
 * propose pairs by index, filters them by object, trigger and layer, and tests the exact shapes
 * last. The surviving overlaps go to the contact set. The overlap queries share none of those
 * buffers: they walk the registered colliders and take their shapes at call time, so a query
 * between steps sees current positions.
 */
#include "engine/Physics2D.h"

#include <string>

#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace gb {
namespace {

bool validLayer(int layer) {
    return layer >= 0 && layer < Physics2D::kLayerCount;
}

}  // namespace

Physics2D::Physics2D() {
    mLayerMatrix.fill(kAllLayers);
}

void Physics2D::add(Collider2D& collider) {
    // Zero means no id yet. The id is given at the first add and kept through later removals and
    // additions, so a re-enabled collider keeps its number.
    if (collider.mContactId == 0) collider.mContactId = mNextContactId++;
    mColliders.add(collider);
}

void Physics2D::remove(Collider2D& collider) {
    mColliders.remove(collider);
    mContacts.leave(collider);
}

int Physics2D::layerOf(const Collider2D& collider) {
    int layer = collider.gameObject().layer();
    // The fallback keeps the result within 0..31, which the matrix lookups and bit shifts
    // elsewhere rely on.
    return validLayer(layer) ? layer : 0;
}

void Physics2D::setLayerCollision(int layerA, int layerB, bool collide) {
    if (!validLayer(layerA) || !validLayer(layerB)) {
        Log::warning("setLayerCollision: layers " + std::to_string(layerA) + " and " + std::to_string(layerB) +
                     " must lie in 0..31; ignored");
        return;
    }
    // Both cells are written because interacts() reads just one row, whichever collider comes
    // first. For layers 3 and 5 this changes bit 5 of row 3 and bit 3 of row 5.
    auto set = [&](int row, int column) {
        if (collide)
            mLayerMatrix[row] |= 1u << column;
        else
            mLayerMatrix[row] &= ~(1u << column);
    };
    set(layerA, layerB);
    set(layerB, layerA);
}

bool Physics2D::layerCollision(int layerA, int layerB) const {
    return validLayer(layerA) && validLayer(layerB) && (mLayerMatrix[layerA] >> layerB & 1u);
}

bool Physics2D::interacts(const Entry& a, const Entry& b) const {
    return a.object != b.object && (a.trigger || b.trigger) && (mLayerMatrix[a.layer] >> b.layer & 1u);
}

void Physics2D::simulate(float /*dt*/) {
    mEntries.clear();
    mBounds.clear();
    mColliders.forEach([&](Collider2D& c) {
        if (!c.isAlive()) return;  // destruction requested: its teardown ends its contacts
        // The entry and its box are pushed together, so an index from the broad phase finds the
        // same collider in both arrays.
        mEntries.push_back({&c, c.worldShape(), layerOf(c), &c.gameObject(), c.isTrigger()});
        mBounds.push_back({mEntries.back().shape.bounds(), mEntries.back().trigger});
    });
    mBroadPhase.findPairs(mBounds, mCandidates);
    mOverlaps.clear();
    for (auto [i, j] : mCandidates) {
        const Entry& a = mEntries[i];
        const Entry& b = mEntries[j];
        if (interacts(a, b) && a.shape.overlaps(b.shape))
            mOverlaps.push_back(ContactSet::Overlap::of(*a.collider, *b.collider));
    }
    mContacts.update(mOverlaps);
}

std::vector<Collider2D*> Physics2D::overlapCircleAll(Vec2 center, float radius, std::uint32_t layerMask) {
    // Written as a negation so that NaN is caught too; radius < 0 would be false for it.
    if (!(radius >= 0)) {
        Log::warning("overlapCircle: radius " + std::to_string(radius) + " is not a length; using 0");
        radius = 0;
    }
    const WorldShape probe = WorldShape::circle(center, radius);
    std::vector<Collider2D*> found;
    mColliders.forEach([&](Collider2D& c) {
        if (c.isAlive() && (layerMask >> layerOf(c) & 1u) && c.worldShape().overlaps(probe)) found.push_back(&c);
    });
    return found;
}

Collider2D* Physics2D::overlapCircle(Vec2 center, float radius, std::uint32_t layerMask) {
    std::vector<Collider2D*> found = overlapCircleAll(center, radius, layerMask);
    return found.empty() ? nullptr : found.front();
}

Collider2D* Physics2D::overlapPoint(Vec2 point, std::uint32_t layerMask) {
    // A point is a circle of radius 0, which passes the radius check without a warning.
    return overlapCircle(point, 0, layerMask);
}

}  // namespace gb

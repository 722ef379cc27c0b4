#pragma once

#include <compare>
#include <cstdint>
#include <vector>

#include "engine/Handle.h"

namespace gb {

class Collider2D;
class Component;

// The trigger contacts kept from frame to frame. Each frame's overlapping pairs are matched against them, and
// every live component of both objects hears onTriggerEnter2D when a pair begins, onTriggerStay2D on each later
// frame it lasts and onTriggerExit2D when it ends. A collider that leaves (disabled, deactivated, torn down)
// ends its contacts at once and only the other side hears the exit; a destroyed side is never called.
class ContactSet {
public:
    // A pair by the colliders' contact ids, lower first.
    struct Key {
        std::uint64_t low = 0;
        std::uint64_t high = 0;
        auto operator<=>(const Key&) const = default;
    };
    // One overlapping pair of this frame; the pointers are good for this frame only.
    struct Overlap {
        Key key;
        Collider2D* a = nullptr;  // the collider with the lower id
        Collider2D* b = nullptr;
        static Overlap of(Collider2D& x, Collider2D& y);
    };

    // Matches this frame's overlapping pairs (each once, any order) and delivers the frame's contact calls.
    void update(std::vector<Overlap>& overlaps);
    // Ends every contact of a collider that stops taking part.
    void leave(Collider2D& collider);
    size_t size() const { return mContacts.size(); }

private:
    enum class Phase { Enter, Stay, Exit };
    struct Contact {
        Key key;
        Handle<Collider2D> a;
        Handle<Collider2D> b;
        Collider2D* rawA = nullptr;  // this frame's pointers, used only while this frame's calls are delivered
        Collider2D* rawB = nullptr;
        bool current = true;  // overlapping this frame
        bool fresh = true;    // began this frame
        bool toldA = false;   // the side has heard the enter
        bool toldB = false;
        bool ended = false;
    };

    void match(std::vector<Overlap>& overlaps);
    void deliverEnter(Contact& contact);
    void deliverStay(Contact& contact);
    void deliverExit(Contact& contact);
    bool tellA(Phase phase, const Contact& contact);
    bool tellB(Phase phase, const Contact& contact);
    bool tell(Phase phase, const Handle<Collider2D>& self, const Handle<Collider2D>& other, Collider2D* otherRaw,
              std::uint64_t otherId);
    static void notify(Phase phase, Collider2D& self, Collider2D& other);
    // False for a component whose class turned out to leave the phase's call empty.
    static bool hears(Phase phase, const Component& component);

    std::vector<Contact> mContacts;  // sorted by key
    std::vector<Contact> mNext;
    std::vector<Contact> mEnded;
    std::vector<std::uint64_t> mLeftDuringDelivery;
    std::vector<Handle<Collider2D>> mPartners;  // storage for leave()
    bool mDelivering = false;
};

}  // namespace gb

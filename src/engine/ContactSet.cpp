#include "engine/ContactSet.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/Lifecycle.h"

namespace gb {

ContactSet::Overlap ContactSet::Overlap::of(Collider2D& x, Collider2D& y) {
    if (y.contactId() < x.contactId()) return {{y.contactId(), x.contactId()}, &y, &x};
    return {{x.contactId(), y.contactId()}, &x, &y};
}

void ContactSet::match(std::vector<Overlap>& overlaps) {
    std::sort(overlaps.begin(), overlaps.end(), [](const Overlap& l, const Overlap& r) { return l.key < r.key; });
    mNext.clear();
    mEnded.clear();
    size_t i = 0, k = 0;
    while (i < mContacts.size() || k < overlaps.size()) {
        const bool onlyKept = k == overlaps.size() || (i < mContacts.size() && mContacts[i].key < overlaps[k].key);
        const bool onlyNew = !onlyKept && (i == mContacts.size() || overlaps[k].key < mContacts[i].key);
        if (onlyKept) {
            Contact& contact = mContacts[i++];
            if (contact.a && contact.b) {
                contact.rawA = contact.a.get();
                contact.rawB = contact.b.get();
                mEnded.push_back(std::move(contact));
            } else {
                // A side whose destruction was requested: its teardown ends the contact.
                contact.current = false;
                mNext.push_back(std::move(contact));
            }
        } else if (onlyNew) {
            const Overlap& o = overlaps[k++];
            mNext.push_back({o.key, o.a, o.b, o.a, o.b});
        } else {
            Contact& contact = mContacts[i++];
            const Overlap& o = overlaps[k++];
            contact.rawA = o.a;
            contact.rawB = o.b;
            contact.current = true;
            contact.fresh = false;
            mNext.push_back(std::move(contact));
        }
    }
    mContacts.swap(mNext);
}

void ContactSet::update(std::vector<Overlap>& overlaps) {
    match(overlaps);
    mDelivering = true;
    for (Contact& contact : mEnded) deliverExit(contact);
    // Index loop: calls may end contacts (marking them) but never add any.
    for (size_t i = 0; i < mContacts.size(); ++i) {
        Contact& contact = mContacts[i];
        if (!contact.current || contact.ended) continue;
        if (contact.fresh)
            deliverEnter(contact);
        else
            deliverStay(contact);
    }
    mDelivering = false;
    mLeftDuringDelivery.clear();
    std::erase_if(mContacts, [](const Contact& c) { return c.ended; });
}

// A side that heard the enter and whose contact ended meanwhile (the other side left) hears the exit at once.
void ContactSet::deliverEnter(Contact& contact) {
    if (tellA(Phase::Enter, contact)) {
        contact.toldA = true;
        if (contact.ended) tellA(Phase::Exit, contact);
    }
    if (tellB(Phase::Enter, contact)) {
        contact.toldB = true;
        if (contact.ended) tellB(Phase::Exit, contact);
    }
}

void ContactSet::deliverStay(Contact& contact) {
    tellA(Phase::Stay, contact);
    if (!contact.ended) tellB(Phase::Stay, contact);
}

void ContactSet::deliverExit(Contact& contact) {
    if (contact.toldA) tellA(Phase::Exit, contact);
    if (contact.toldB) tellB(Phase::Exit, contact);
}

bool ContactSet::tellA(Phase phase, const Contact& contact) {
    return tell(phase, contact.a, contact.b, contact.rawB, contact.key.high);
}

bool ContactSet::tellB(Phase phase, const Contact& contact) {
    return tell(phase, contact.b, contact.a, contact.rawA, contact.key.low);
}

// The other side may have been destroyed by an earlier call of this frame: it stays in memory until the end of
// the frame unless it was torn down during this delivery.
bool ContactSet::tell(Phase phase, const Handle<Collider2D>& self, const Handle<Collider2D>& other,
                      Collider2D* otherRaw, std::uint64_t otherId) {
    Collider2D* receiver = self.get();
    if (!receiver || !receiver->isActiveAndEnabled()) return false;
    Collider2D* partner = other.get();
    if (!partner &&
        std::find(mLeftDuringDelivery.begin(), mLeftDuringDelivery.end(), otherId) == mLeftDuringDelivery.end())
        partner = otherRaw;
    if (!partner) return false;
    notify(phase, *receiver, *partner);
    return true;
}

void ContactSet::leave(Collider2D& collider) {
    const std::uint64_t id = collider.contactId();
    if (mDelivering) mLeftDuringDelivery.push_back(id);
    // The list's storage is kept between calls; a leave from an exit call below starts a list of its own.
    std::vector<Handle<Collider2D>> partners = std::move(mPartners);
    partners.clear();
    for (Contact& contact : mContacts) {
        if (contact.ended || (contact.key.low != id && contact.key.high != id)) continue;
        contact.ended = true;
        const bool leaverIsA = contact.key.low == id;
        if (leaverIsA ? contact.toldB : contact.toldA) partners.push_back(leaverIsA ? contact.b : contact.a);
    }
    if (!mDelivering) std::erase_if(mContacts, [](const Contact& c) { return c.ended; });
    for (const Handle<Collider2D>& partner : partners)
        if (Collider2D* survivor = partner.get(); survivor && survivor->isActiveAndEnabled())
            notify(Phase::Exit, *survivor, collider);
    partners.clear();
    if (partners.capacity() > mPartners.capacity()) mPartners = std::move(partners);
}

void ContactSet::notify(Phase phase, Collider2D& self, Collider2D& other) {
    static constexpr std::string_view kCallbacks[] = {"onTriggerEnter2D", "onTriggerStay2D", "onTriggerExit2D"};
    const std::string_view callback = kCallbacks[static_cast<int>(phase)];
    const auto& listed = self.gameObject().components();
    // Most components leave trigger calls empty: with none on the object that may hear the phase, nothing is called.
    if (std::none_of(listed.begin(), listed.end(), [phase](const auto& c) { return hears(phase, *c); })) return;
    Handle<GameObject> object(&self.gameObject());
    // Index loop: calls may add components; a call that destroys the object stops the delivery.
    for (size_t i = 0; object && i < object->components().size(); ++i) {
        Component& component = *object->components()[i];
        if (!hears(phase, component) || !component.isAlive() || !component.isActiveAndEnabled()) continue;
        Lifecycle::guard(component, callback, [&] {
            if (phase == Phase::Enter)
                component.onTriggerEnter2D(other);
            else if (phase == Phase::Stay)
                component.onTriggerStay2D(other);
            else
                component.onTriggerExit2D(other);
        });
    }
}

bool ContactSet::hears(Phase phase, const Component& component) {
    switch (phase) {
        case Phase::Enter:
            return component.mHearsEnter;
        case Phase::Stay:
            return component.mHearsStay;
        case Phase::Exit:
            return component.mHearsExit;
    }
    return true;
}

}  // namespace gb

/*
 * Tracks member toggles through handles and, when one reports that it turned on, switches the
 * others off with their listeners told.
 */
#include "engine/ToggleGroup.h"

#include "engine/Toggle.h"

namespace gb {

Toggle* ToggleGroup::activeToggle() const {
    for (const auto& t : mToggles)
        if (t && t->isOn()) return t.get();
    return nullptr;
}

void ToggleGroup::add(Toggle& toggle) {
    remove(toggle);
    mToggles.emplace_back(&toggle);
}

void ToggleGroup::remove(const Toggle& toggle) {
    std::erase_if(mToggles, [&](const Handle<Toggle>& t) { return !t || t.get() == &toggle; });
}

void ToggleGroup::turnedOn(const Toggle& toggle) {
    // Works on a copy because setIsOn() runs listeners, which may add or remove members during the
    // loop.
    const std::vector<Handle<Toggle>> members = mToggles;
    for (const auto& t : members)
        if (t && t.get() != &toggle) t->setIsOn(false);
}

}  // namespace gb

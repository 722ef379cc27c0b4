/*
 * Runs every change of the switch through apply(), which updates the graphic, then the group, then
 * the listeners, and does nothing when the value stays the same.
 */
#include "engine/Toggle.h"

#include "engine/Graphic.h"
#include "engine/ToggleGroup.h"

namespace gb {

void Toggle::setIsOn(bool on) {
    apply(on, true);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    apply(on, false);
}

void Toggle::setGraphic(Graphic* graphic) {
    mGraphic = graphic;
    if (graphic) graphic->setEnabled(mIsOn);
}

void Toggle::setGroup(ToggleGroup* group) {
    if (ToggleGroup* old = mGroup.get()) old->remove(*this);
    mGroup = group;
    if (!group) return;
    group->add(*this);
    // A toggle that joins while on wins over the member that was on.
    if (mIsOn) group->turnedOn(*this);
}

void Toggle::onPointerClick(const PointerEventData& /*data*/) {
    if (!interactable()) return;
    ToggleGroup* g = mGroup.get();
    if (mIsOn && g && !g->allowSwitchOff()) return;
    setIsOn(!mIsOn);
}

void Toggle::onDestroy() {
    if (ToggleGroup* g = mGroup.get()) g->remove(*this);
}

void Toggle::apply(bool on, bool notify) {
    if (mIsOn == on) return;
    // Set before the group and listeners are called, so a nested call with the same value returns
    // at once.
    mIsOn = on;
    if (Graphic* g = mGraphic.get()) g->setEnabled(on);
    if (ToggleGroup* g = mGroup.get(); g && on) g->turnedOn(*this);
    if (notify) mOnValueChanged.invoke(*this, "onValueChanged", on);
}

}  // namespace gb

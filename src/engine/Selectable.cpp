/*
 * Keeps the pressed and interactable flags and turns them into the target graphic's tint, which
 * refreshTint recomputes after each change here.
 */
#include "engine/Selectable.h"

#include "engine/GameObject.h"
#include "engine/Graphic.h"

namespace gb {

void Selectable::setInteractable(bool interactable) {
    mInteractable = interactable;
    if (!interactable) mPressed = false;
    refreshTint();
}

// Once setTargetGraphic has been called, even with null, the graphic on the same object is no
// longer used as a fallback.
Graphic* Selectable::targetGraphic() const {
    return mTargetSet ? mTargetGraphic.get() : getComponent<Graphic>();
}

void Selectable::onPointerDown(const PointerEventData& /*data*/) {
    mPressed = mInteractable;
    refreshTint();
}

void Selectable::onPointerUp(const PointerEventData& /*data*/) {
    mPressed = false;
    refreshTint();
}

void Selectable::onEnable() {
    refreshTint();
}

void Selectable::onDisable() {
    mPressed = false;
    refreshTint();
}

void Selectable::refreshTint() {
    Graphic* g = targetGraphic();
    if (!g) return;
    g->setTint(!mInteractable ? mDisabledColor : mPressed ? mPressedColor : Color::white());
}

}  // namespace gb

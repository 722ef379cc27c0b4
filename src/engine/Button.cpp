/*
 * Passes a click on to the listeners while the button is interactable.
 */
#include "engine/Button.h"

namespace gb {

void Button::onPointerClick(const PointerEventData& /*data*/) {
    if (interactable()) mOnClick.invoke(*this, "onClick");
}

}  // namespace gb

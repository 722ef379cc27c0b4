/*
 * Hides the tip label on show, when one is set.
 */
#include "merge/TafangTopUI.h"

#include "engine/GameObject.h"
#include "engine/Text.h"

namespace gb {

void TafangTopUI::onShow() {
    if (TipText) TipText->gameObject().setActive(false);
}

}  // namespace gb

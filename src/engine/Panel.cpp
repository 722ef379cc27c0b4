/*
 * Hides a panel, or closes it through the manager found among its parents.
 */
#include "engine/Panel.h"

#include "engine/GameObject.h"
#include "engine/Lifecycle.h"
#include "engine/PanelManager.h"

namespace gb {

void Panel::hide() {
    if (!isAlive() || !gameObject().activeSelf()) return;
    Lifecycle::guard(*this, "onHide", [this] { onHide(); });
    // onHide may have destroyed the panel, so it is checked again.
    if (isAlive()) gameObject().setActive(false);
}

void Panel::close() {
    if (PanelManager* manager = gameObject().getComponentInParent<PanelManager>())
        manager->close(*this);
    else
        PanelManager::closeDetached(*this);
}

}  // namespace gb

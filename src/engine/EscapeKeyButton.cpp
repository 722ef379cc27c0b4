/*
 * Picks the button for the Escape key by walking the interface's graphics from the last drawn back
 * to the first and clicking the first that qualifies. The mark and the button must sit on the
 * graphic's own object, and a raycast at its centre must land on it.
 */
#include "engine/EscapeKeyButton.h"

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/PointerEventData.h"
#include "engine/RectTransform.h"
#include "engine/ScreenSpace.h"
#include "engine/UiRaycaster.h"

namespace gb {
namespace {

// Whether a tap on the button's centre would reach it: on screen and not covered by anything drawn above it.
bool reachable(GameObject& object) {
    const RectTransform* rect = object.rectTransform();
    if (!rect) return false;
    const Vec2 centre = ScreenSpace::worldBounds(*rect).center();
    const Vec2 screen = ScreenSpace::worldToScreen(centre);
    const Vec2 size = Engine::current().screenSize();
    if (screen.x < 0 || screen.y < 0 || screen.x > size.x || screen.y > size.y) return false;
    const Graphic* hit = UiRaycaster::raycast(centre);
    // The ray may land on a label or icon inside the button, so the search climbs from the hit
    // object; a cover from another branch climbs to its root without meeting the button.
    for (const GameObject* o = hit ? &hit->gameObject() : nullptr; o; o = o->parent())
        if (o == &object) return true;
    return false;
}

}  // namespace

bool EscapeKeyButton::pressTopmost() {
    const std::vector<Graphic*> graphics = UiRaycaster::graphicsInDrawOrder();
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        GameObject& object = (*it)->gameObject();
        const EscapeKeyButton* mark = object.getComponent<EscapeKeyButton>();
        Button* button = object.getComponent<Button>();
        // The raycast comes last, so it runs only for candidates that passed the cheaper checks.
        if (!mark || !mark->isActiveAndEnabled() || !button || !button->interactable() || !reachable(object)) continue;
        button->onPointerClick(PointerEventData{});
        return true;
    }
    return false;
}

}  // namespace gb

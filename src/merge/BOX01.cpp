/*
 * Opens one of four reward panels when the box is tapped, and closes it with no reward when its
 * flight ends.
 */
#include "merge/BOX01.h"

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "merge/MergePanels.h"

namespace gb {

void BOX01::awake() {
    // The name must match the event at the end of the "Fly" clip, or the box would outlast its
    // flight.
    registerMessage("ClosBoxPanel", [this](std::string_view) { ClosBoxPanel(); });
    if (auto* button = getComponent<Button>()) button->onClick().addListener(*this, [this] { Open(); });
}

void BOX01::onShow() {
    if (auto* animator = getComponent<Animator>()) animator->play("Fly");
}

void BOX01::Open() {
    // The default branch takes whatever is not 0, 1 or 2, so each draw opens a panel.
    switch (Engine::current().random().range(0, 4)) {
        case 0:
            MergePanels::openGetCoin();
            break;
        case 1:
            MergePanels::openGetDiamond();
            break;
        case 2:
            MergePanels::openGetContinueCoin();
            break;
        default:
            MergePanels::openGetMoreCar();
            break;
    }
    close();
}

}  // namespace gb

#pragma once

#include "engine/Component.h"

namespace gb {

// Marks the button that closes its window: the Escape key presses the topmost marked button a tap could reach
// (drawn last, on screen, not covered, interactable), as a tap would. The engine offers the key to the buttons before
// any other use (Input::typed() keeps an Escape no window took, so a battle can pause on it).
class EscapeKeyButton : public Component {
public:
    // Presses the topmost marked button of the loaded scenes; false when none is shown.
    static bool pressTopmost();
};

}  // namespace gb

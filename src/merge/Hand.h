#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace gb {

class GameObject;
class Text;

// The tutorial's pointer hand ("Study/Hand"): three alternative animated hands (tap, swipe left, swipe up) and
// the hint text. The tutorial shows one hand at a time and writes the hint.
class Hand : public Component {
public:
    static constexpr std::string_view kTemplatePath = "Study/Hand";

    Handle<GameObject> clickHand, leftMoveHand, topMoveHand;
    Handle<Text> infoText;
};

}  // namespace gb

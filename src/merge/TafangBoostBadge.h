#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace gb {

class Text;

// The badge on the battle strip while the speed boost runs: "x2" and the whole seconds left, counted down from the
// controller's speed timer. The controller shows and hides the badge with the boost.
class TafangBoostBadge : public Component {
public:
    Handle<Text> secondsText;

    void update(float dt) override;

private:
    int mShown = -1;  // the seconds on the label
};

}  // namespace gb

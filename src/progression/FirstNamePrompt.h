#pragma once

#include "engine/Component.h"

namespace gb {

// On the road menu: a player without a nickname whose best endless score could not go on the leaderboard is
// asked for a name with the first-name window "UI/SetName" when the menu opens, once for each new best.
class FirstNamePrompt : public Component {
public:
    static constexpr const char* kWindow = "SetName";

    static bool NeedsName();

    void start() override;
};

}  // namespace gb

#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "progression/NetworkTime.h"

namespace gb {

// The dot on the menu's sign-in button: shown while today's item of the daily sign-in (the cumulative cycle,
// which the menu's window runs) waits to be claimed, that is while the last claim is on an earlier day than the
// sign-in's own time source says. Hidden while that time is unknown or its request failed.
class SignDot : public Component {
public:
    void setDot(Handle<GameObject> dot) { mDot = std::move(dot); }

    void start() override;
    void update(float dt) override;

private:
    void Refresh();

    Handle<GameObject> mDot;
    std::shared_ptr<NetworkTime::Pending> mRequest;
    std::optional<DateTime> mToday;
    std::optional<std::string> mShownFor;  // the stored last claim the dot was shown for
};

}  // namespace gb

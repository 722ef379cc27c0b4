#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/StoredSettings.h"
#include "engine/Text.h"

namespace gb {

class Scene;

// A bar across the top of the screen, above every window, that tells the player while progress cannot be
// saved and why (a read-only or newer profile, failing writes, no profile file). Hidden otherwise.
class ProfileNotice : public Component {
public:
    static constexpr const char* kObjectName = "ProfileNotice";
    static constexpr int kSortingOrder = 1100;

    // Builds the bar among the objects kept across scene loads, once.
    static ProfileNotice& Ensure(Scene& keptScene);

    void setBar(GameObject* bar) { mBar = bar; }
    void setMessage(Text* message) { mMessage = message; }

    void onEnable() override;
    void update(float dt) override;
    void onDisable() override;

private:
    void show(StoredSettings::Problem problem);

    Handle<GameObject> mBar;
    Handle<Text> mMessage;
    StoredSettings::Problem mShown = StoredSettings::Problem::None;
    int mSubscription = 0;
};

}  // namespace gb

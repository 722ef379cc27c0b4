#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Text.h"

namespace gb {

// The simulated network's full-screen ad: counts down its seconds on a label and then reports the ad watched
// and removes itself. Closing it earlier, or losing it with its scene, reports it closed. Reports once.
class AdOverlay : public Component {
public:
    enum class Outcome { Watched, Closed };
    using Done = std::function<void(Outcome)>;

    void setCountdownText(Text* text) { mCountdownText = text; }
    // Starts the countdown.
    void play(float seconds, Done done);
    // The close button.
    void Close();

    float remaining() const { return mRemaining; }

    void update(float dt) override;
    void onDestroy() override;

private:
    void showRemaining();
    void finish(Outcome outcome);

    Handle<Text> mCountdownText;
    float mRemaining = 0;
    Done mDone;
};

}  // namespace gb

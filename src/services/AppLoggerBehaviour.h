#pragma once

#include "engine/Component.h"

namespace gb::Korvane {

// The logging library's object in the scene (kept across loads): reports the application entering and leaving
// the foreground and its quitting, and forwards the crash reports of logged errors on the main thread.
class AppLoggerBehaviour : public Component {
public:
    // The last pause state the engine reported (false until a pause; forgotten with the object).
    static bool pauseStatus() { return sPauseStatus; }

    void awake() override;
    void start() override;
    void update(float dt) override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;
    void onDestroy() override;

private:
    static inline bool sPauseStatus = false;
};

}  // namespace gb::Korvane

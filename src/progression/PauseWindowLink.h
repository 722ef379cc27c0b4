#pragma once

#include <functional>

namespace gb {

class GameObject;

// What the settings and pause window need from a running road battle, set by the battle screen while it lives
// (each hook may be empty: no battle).
class PauseWindowLink {
public:
    struct Hooks {
        std::function<GameObject*()> root;                // the battle screen's root, for the countdown window
        std::function<void(bool isSpeedUpSound)> resume;  // play goes on; the long sound resumes when it was on
        std::function<void(float sensitivity)> steering;  // the player car's steering sensitivity
    };

    static Hooks& hooks();
    static GameObject* root() { return hooks().root ? hooks().root() : nullptr; }
};

}  // namespace gb

#pragma once

#include <string>

namespace gb {

class AdOverlay;
class GameObject;
class Scene;

// Builds the simulated network's screens as roots of a scene, each on its own canvas above the game's.
class AdScreens {
public:
    static constexpr const char* kOverlayName = "AdOverlay";
    static constexpr const char* kBannerName = "AdBanner";
    static constexpr int kOverlayOrder = 1000;
    static constexpr int kBannerOrder = 900;

    // A dark full-screen backdrop that takes every touch, the title, the countdown label "Countdown" and the
    // button "Close".
    static AdOverlay& buildOverlay(Scene& scene, const std::string& title);
    // A small bar along the bottom of the screen.
    static GameObject& buildBanner(Scene& scene);
};

}  // namespace gb

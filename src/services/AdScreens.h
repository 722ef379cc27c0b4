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
    static constexpr const char* kHouseAdAtlas = "Atals/HouseAd";

    // A dark full-screen backdrop that takes every touch, the title, the countdown label "Countdown" and the
    // button "Close".
    static AdOverlay& buildOverlay(Scene& scene, const std::string& title);
    // The network's own house banner along the bottom of the screen: the art "Banner" of kHouseAdAtlas, a
    // headline "Title", a line "Line" and the ad mark "Tag", in the player's language.
    static GameObject& buildBanner(Scene& scene);
};

}  // namespace gb

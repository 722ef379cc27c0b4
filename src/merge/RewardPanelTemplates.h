#pragma once

namespace gb {

class Resources;

// Lays out the six boost and reward panels ("UI/TafangOffline", "UI/TafangSpeed", "UI/TafangGetCoin",
// "UI/TafangGetContinueCoin", "UI/TafangGetDiamond", "UI/TafangGetMoreCar"): a dimmed screen, a window with a
// title, the offer's labels, the video button and the plain button.
class RewardPanelTemplates {
public:
    static void registerAll(Resources& resources);
};

}  // namespace gb

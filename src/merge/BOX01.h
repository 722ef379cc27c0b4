#pragma once

#include <string_view>

#include "engine/Panel.h"

namespace gb {

// The gift box that drifts over the merge scene after the tutorial: tapping it opens one of four reward
// panels at random; its flight's end closes it without a reward.
class BOX01 : public Panel {
public:
    static constexpr std::string_view kTemplatePath = "UI/BOX01";

    // Opens TafangGetCoin, TafangGetDiamond, TafangGetContinueCoin or TafangGetMoreCar at random and closes.
    void Open();
    // Closes the box without a reward; the end of its flight calls it.
    void ClosBoxPanel() { close(); }

    void awake() override;
    void onShow() override;
};

}  // namespace gb

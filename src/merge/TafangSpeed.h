#pragma once

#include <string>
#include <string_view>

#include "engine/Handle.h"
#include "merge/TafangRewardPanel.h"

namespace gb {

// The speed boost: double game speed for 100 s, for a video or for 5 diamonds.
class TafangSpeed : public TafangRewardPanel {
public:
    static constexpr std::string_view kTemplatePath = "UI/TafangSpeed";

    static constexpr float kBoostPitch = 1.05f;

    std::string needDiamond = "5";
    Handle<Text> canelText;
    Handle<Button> clamButton;
    Handle<Button> clamDiamondButton;
    Handle<Text> NeedDiamondText;

    TafangSpeed() : TafangRewardPanel("TafangSpeed", ADS::DOUBLESPEED) {}

    // Tweens the background music's pitch to `to` over 1 s (raised while the boost is offered or runs).
    static void TweenMusicPitch(float to);

    void DoubleSpeedSuccess();
    void AdSuccess() override { DoubleSpeedSuccess(); }
    void onInit(const std::any& data) override;

private:
    void BuyWithDiamonds();
    void Cancel();
};

}  // namespace gb

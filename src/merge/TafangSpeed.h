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

    std::string needDiamond = "5";
    Handle<Text> canelText;
    Handle<Button> clamButton;
    Handle<Button> clamDiamondButton;
    Handle<Text> NeedDiamondText;

    TafangSpeed() : TafangRewardPanel("TafangSpeed", ADS::DOUBLESPEED) {}

    void DoubleSpeedSuccess();
    void AdSuccess() override { DoubleSpeedSuccess(); }
    void onInit(const std::any& data) override;

private:
    void BuyWithDiamonds();
    void Cancel();
};

}  // namespace gb

#pragma once

#include <string_view>

#include "engine/Handle.h"
#include "merge/TafangRewardPanel.h"

namespace gb {

// The gift box's 10 diamonds, for a video. Its three labels are static captions.
class TafangGetDiamond : public TafangRewardPanel {
public:
    static constexpr std::string_view kTemplatePath = "UI/TafangGetDiamond";
    static constexpr const char* kDiamonds = "10";

    Handle<Button> clamButton;
    Handle<Text> MovieCoinText;
    Handle<Text> beishuText;
    Handle<Text> canelText;
    Handle<Text> CoinText;

    TafangGetDiamond() : TafangRewardPanel("TafangGetDiamond", ADS::GETDIAMOND) {}

    void GetMoreDiamondSuccess();
    void AdSuccess() override { GetMoreDiamondSuccess(); }
    void onInit(const std::any& data) override;
};

}  // namespace gb

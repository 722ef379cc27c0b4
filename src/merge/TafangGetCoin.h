#pragma once

#include <string_view>

#include "core/ComputeStringInt.h"
#include "engine/Handle.h"
#include "merge/TafangRewardPanel.h"

namespace gb {

// The gift box's coin gift: ten enemies' worth of health in coins; the video multiplies it by 2..19.
class TafangGetCoin : public TafangRewardPanel {
public:
    static constexpr std::string_view kTemplatePath = "UI/TafangGetCoin";

    ComputeStringInt movieGetCoint;
    Handle<Button> clamButton;
    Handle<Text> MovieCoinText;
    Handle<Text> beishuText;
    Handle<Text> canelText;
    Handle<Text> CoinText;

    TafangGetCoin() : TafangRewardPanel("TafangGetCoin", ADS::GETCOIN) {}

    // The plain gift the claim button pays.
    const ComputeStringInt& gift() const { return mGift; }

    void GetMoreCoinSuccess();
    void AdSuccess() override { GetMoreCoinSuccess(); }
    void onInit(const std::any& data) override;

private:
    void Claim();

    ComputeStringInt mGift;
};

}  // namespace gb

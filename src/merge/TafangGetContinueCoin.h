#pragma once

#include <string_view>

#include "engine/Handle.h"
#include "merge/TafangRewardPanel.h"

namespace gb {

// The gift box's coin boost (kill rewards × 5 for 200 s more), for a video.
class TafangGetContinueCoin : public TafangRewardPanel {
public:
    static constexpr std::string_view kTemplatePath = "UI/TafangGetContinueCoin";

    Handle<Button> clamButton;
    Handle<Text> canelText;

    TafangGetContinueCoin() : TafangRewardPanel("TafangGetContinueCoin", ADS::GETCONTINUECOIN) {}

    void GetContinueCoinSuccess();
    void AdSuccess() override { GetContinueCoinSuccess(); }
    void onInit(const std::any& data) override;
};

}  // namespace gb

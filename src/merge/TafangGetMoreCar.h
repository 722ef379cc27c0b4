#pragma once

#include <string_view>

#include "engine/Handle.h"
#include "merge/TafangRewardPanel.h"

namespace gb {

// The gift box's four car boxes, dropped into free garage slots one per frame, for a video.
class TafangGetMoreCar : public TafangRewardPanel {
public:
    static constexpr std::string_view kTemplatePath = "UI/TafangGetMoreCar";
    static constexpr int kBoxes = 4;

    Handle<Button> clamButton;
    Handle<Text> canelText;
    Handle<Text> InfoText;

    TafangGetMoreCar() : TafangRewardPanel("TafangGetMoreCar", ADS::GETMORECAR) {}

    void GetMoreCarSuccess();
    void AdSuccess() override { GetMoreCarSuccess(); }
    void onInit(const std::any& data) override;
    void onShow() override;
};

}  // namespace gb

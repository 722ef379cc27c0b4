#pragma once

#include <string>
#include <string_view>

#include "engine/Handle.h"
#include "merge/TafangRewardPanel.h"

namespace gb {

// Coins earned while away: seconds away × 2^(level−1), at most 100000 seconds' worth, plus the offline bonus;
// the video multiplies them by a random factor 5..19.
class TafangOffline : public TafangRewardPanel {
public:
    static constexpr std::string_view kTemplatePath = "UI/TafangOffline";
    static constexpr int kMaxSeconds = 100000;

    std::string doubleReward;
    Handle<Text> ClamText;
    Handle<Button> DoubleClamButton;
    Handle<Text> DoubleText;
    Handle<Text> MovieRewardText;
    Handle<Text> OfflineRewardText;
    Handle<Text> OfflineTimeText;

    TafangOffline() : TafangRewardPanel("TafangOffline", ADS::DOUBLEOFFLINE) {}

    // The reward shown and paid by the claim button.
    const std::string& reward() const { return mReward; }

    void OfflineSuccess();
    void AdSuccess() override { OfflineSuccess(); }
    void onInit(const std::any& data) override;

private:
    void Claim();

    std::string mReward = "0";
};

}  // namespace gb

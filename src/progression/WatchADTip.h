#pragma once

#include "engine/Component.h"
#include "services/AdRewardTarget.h"

namespace gb {

// The ad hint ("UI/WatchADTip"): offers diamonds for a rewarded video (placement GETDIAMOND). The video is
// asked for and the hint hides; when the video was watched the diamonds are paid and the hint goes, and when it
// ended otherwise (closed early, failed) the hint goes without paying.
class WatchADTip : public Component, public AdRewardTarget {
public:
    int rewardDiamond() const { return mRewardDiamond; }
    void setRewardDiamond(int diamonds) { mRewardDiamond = diamonds; }

    void ClickWatchAD();
    void ClickCloseWindow();

    ADS adPlacement() const override { return ADS::GETDIAMOND; }
    void AdSuccess() override;

    void update(float dt) override;

private:
    int mRewardDiamond = 10;
    bool mWatching = false;
};

}  // namespace gb

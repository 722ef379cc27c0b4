#pragma once

#include "road/StackUIBase.h"
#include "services/AdRewardTarget.h"

namespace gb {

// What both revive windows share: the window resolves once (revived or given up; later taps, timeouts and
// rewards do nothing), and the movie revive plays a rewarded video and revives only when it was watched,
// using up the movie allowance.
class ReviveWindow : public StackUIBase, public AdRewardTarget {
public:
    static constexpr ADS kPlacement = ADS::GETCONTINUECOIN;

    bool resolved() const { return mResolved; }
    // A requested video is on screen; the window's countdown waits meanwhile.
    bool watching() const;

    // Asks for the video while a movie revive is left; its reward revives until the window resolves.
    void ClickMovie();
    ADS adPlacement() const override { return kPlacement; }
    void AdSuccess() override;

protected:
    // Car shown and armed, run state GAMING, full health, the speed-up; then the window goes.
    void Revive();
    // The mode's result; then the window goes.
    void GiveUp();
    // Marks the window resolved; false when it was already.
    bool Resolve();

private:
    bool mResolved = false;
    bool mWatching = false;
};

}  // namespace gb

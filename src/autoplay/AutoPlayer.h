#pragma once

#include "autoplay/AutoPlayHands.h"
#include "autoplay/AutoPlaySummary.h"
#include "autoplay/MergeBattlePlayer.h"
#include "autoplay/MergeGaragePlayer.h"
#include "autoplay/MergePanelPlayer.h"
#include "autoplay/MergeSkillPlayer.h"

namespace gb {

class HeadlessDriver;

// The self-playing mode: from the start screen a scripted player enters the merge mode and plays it for a
// number of minutes of play time (the tutorial first on a fresh profile), sampling the balance curve every
// minute, then goes back to the start screen, which saves the mode, and sums up from the stored profile.
class AutoPlayer {
public:
    static constexpr int kIdleFrames = 15;  // a pause when there is nothing to do

    explicit AutoPlayer(HeadlessDriver& driver)
        : mHands(driver), mPanels(mHands), mBattle(mHands), mGarage(mHands), mSkills(mHands) {}

    void setFrameShown(AutoPlayHands::FrameShown shown) { mHands.setFrameShown(std::move(shown)); }
    AutoPlaySummary play(double minutes);

private:
    bool enterMerge();
    void leaveMerge();
    // One move with the coins it earned counted.
    void move();
    void sample(int minute);
    bool playing();

    AutoPlayHands mHands;
    MergePanelPlayer mPanels;
    MergeBattlePlayer mBattle;
    MergeGaragePlayer mGarage;
    MergeSkillPlayer mSkills;
    AutoPlaySummary mSummary;
};

}  // namespace gb

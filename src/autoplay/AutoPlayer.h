#pragma once

#include <functional>
#include <string>

#include "autoplay/AutoPlayHands.h"
#include "autoplay/AutoPlaySummary.h"
#include "autoplay/MergeBattlePlayer.h"
#include "autoplay/MergeGaragePlayer.h"
#include "autoplay/MergePanelPlayer.h"
#include "autoplay/MergeSkillPlayer.h"
#include "autoplay/RoadRunPlayer.h"

namespace gb {

class HeadlessDriver;

// The self-playing mode: from the start screen a scripted player enters the merge mode and plays it for a
// number of minutes of merge play (the tutorial first on a fresh profile), sampling the balance curve every
// minute; every few minutes of it the player goes through the start screen to play a road run and comes back.
// At the end it goes back to the start screen, which saves the mode, and sums up from the stored profile.
class AutoPlayer {
public:
    static constexpr int kIdleFrames = 15;  // a pause when there is nothing to do
    // Minutes of merge play before the first road run, and between road runs (once the tutorial is done).
    static constexpr double kFirstRoadRun = 2;
    static constexpr double kRoadRunEvery = 4;

    explicit AutoPlayer(HeadlessDriver& driver)
        : mHands(driver), mPanels(mHands), mBattle(mHands), mGarage(mHands), mSkills(mHands), mRoad(mHands) {}

    // Told a line whenever something worth telling happens: a new car or level, a road run played.
    using Narration = std::function<void(const std::string&)>;

    void setFrameShown(AutoPlayHands::FrameShown shown) { mHands.setFrameShown(std::move(shown)); }
    void setNarration(Narration narration) { mNarration = std::move(narration); }
    AutoPlaySummary play(double minutes);

private:
    bool enterMerge();
    void leaveMerge();
    // One move with the coins it earned counted.
    void move();
    void sample(int minute);
    void tell(int minute, const std::string& what);
    bool playing();
    // Minutes of play since `start` less the time spent away on the road.
    double mergeMinutes(double start);
    bool roadRunDue(double mergeMinutes);
    // Leaves the merge mode for a road run and comes back; false when the merge mode did not open again.
    bool playRoadRun();

    AutoPlayHands mHands;
    MergePanelPlayer mPanels;
    MergeBattlePlayer mBattle;
    MergeGaragePlayer mGarage;
    MergeSkillPlayer mSkills;
    RoadRunPlayer mRoad;
    AutoPlaySummary mSummary;
    double mRoadMinutes = 0;
    double mNextRoadRun = kFirstRoadRun;
    int mMinute = 0;
    Narration mNarration;
};

}  // namespace gb

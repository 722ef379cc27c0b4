#pragma once

#include <string>
#include <vector>

#include "autoplay/MergeBattleSight.h"
#include "autoplay/RoadRunPlayer.h"
#include "core/ComputeStringInt.h"

namespace gb {

class StoredSettings;

// What a self-play session reached: the final figures read from the stored profile, the coins earned on the
// way, the road runs played, and the balance curve of money, level, highest car id, price and income per minute
// of merge play.
class AutoPlaySummary {
public:
    struct Sample {
        int minute = 0;
        std::string money;
        int level = 1;
        int highestCar = 0;
        std::string nextPrice;     // price of the car the build button buys
        std::string income = "0";  // coins earned since the sample before (filled in by addSample)
    };

    void addSample(Sample sample);
    void addCoins(const ComputeStringInt& earned) { mCoinsEarned = mCoinsEarned + earned; }
    void addRun(const RoadRunPlayer::Run& run) { mRuns.push_back(run); }
    // A look at the battle strip.
    void addBattleView(const MergeBattleSight::View& view);
    // The final figures from the stored profile.
    void readProfile(const StoredSettings& settings);

    const std::string& money() const { return mMoney; }
    int level() const { return mLevel; }
    int highestCar() const { return mHighestCar; }
    const std::vector<RoadRunPlayer::Run>& runs() const { return mRuns; }
    // Sums over the road runs.
    int roadCoins() const;
    int pickups() const;
    const ComputeStringInt& coinsEarned() const { return mCoinsEarned; }
    int achievements() const { return mAchievements; }
    // Over the looks at the battle strip: the mean number of enemies in the zone and the worst war-car overlap.
    double meanEnemiesInView() const;
    float worstOverlap() const { return mWorstOverlap; }
    const std::vector<Sample>& curve() const { return mCurve; }
    // Minute of the first sample showing the car id; -1 when it was never reached.
    int minuteReached(int carID) const;
    // The longest span in minutes without a new highest car, and the car id it started at.
    int longestWait(int& fromCar) const;

    // The summary lines, one line per road run, then the curve table.
    std::string text() const;
    // "level 1 won, 1.7 min, 12 pickups, 100 coins, 3 hits"
    static std::string RunText(const RoadRunPlayer::Run& run);

private:
    static int AchievementsReached(const StoredSettings& settings);
    // The road's line and one line per run.
    std::string roadText() const;

    std::string mMoney = "0";
    long mBattleViews = 0;
    long mEnemiesSeen = 0;
    float mWorstOverlap = 0;
    int mLevel = 1;
    int mHighestCar = 0;
    std::vector<RoadRunPlayer::Run> mRuns;
    ComputeStringInt mCoinsEarned;
    ComputeStringInt mEarnedAtSample;  // mCoinsEarned when the last sample was taken
    int mAchievements = 0;
    std::vector<Sample> mCurve;
};

}  // namespace gb

/*
 * Gathers the results of a self-play session and formats them as a text report. Coins, runs,
 * samples and battle views are added as they happen, while money, level, highest car and
 * achievements stay at their defaults until readProfile takes them from the stored settings. Sums,
 * means and waits are worked out on request from the collected data, so they reflect whatever has
 * been added so far. Samples must be added in time order, because the minute figures scan the
 * curve from front to back.
 */
#include "autoplay/AutoPlaySummary.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "core/GetConfig.h"
#include "core/UserInfo.h"
#include "engine/StoredSettings.h"
#include "progression/AchievementKind.h"

namespace gb {

void AutoPlaySummary::readProfile(const StoredSettings& settings) {
    mMoney = ComputeStringInt(settings.getString(UserInfo::MYCOIN, "0")).ToString();
    mLevel = settings.getInt(UserInfo::EXPLV, 1);
    mHighestCar = settings.getInt(UserInfo::ACTIVECARID, 0);
    mAchievements = AchievementsReached(settings);
}

int AutoPlaySummary::AchievementsReached(const StoredSettings& settings) {
    GetConfig& config = GetConfig::GetInst();
    // The achievement table is shared and may not be loaded yet; it is loaded here only when
    // empty.
    if (config.achievementsConfig().GetCount() == 0) config.GetAchievement();
    int reached = 0;
    for (const AchievementConfig& achievement : config.achievementsConfig().records()) {
        const AchievementKind kind = AchievementKind::Of(achievement.type);
        // Judged by the stored total against the required count, so whether a reward was collected
        // plays no part. Kinds without a counter are not counted.
        if (kind.counter && settings.getInt(UserInfo::EventCounterKeys(*kind.counter).total) >= achievement.count)
            ++reached;
    }
    return reached;
}

void AutoPlaySummary::addSample(Sample sample) {
    // Replaces whatever income the caller set. With 100 coins earned at the last sample and 250
    // now, this one gets 150, and 250 becomes the next starting point.
    sample.income = (mCoinsEarned - mEarnedAtSample).ToString();
    mEarnedAtSample = mCoinsEarned;
    mCurve.push_back(std::move(sample));
}

int AutoPlaySummary::roadCoins() const {
    // Summed in a wider type and clamped at the end, so many rich runs give the int limit instead
    // of overflowing.
    long long coins = 0;
    for (const RoadRunPlayer::Run& run : mRuns) coins += run.coins;
    return static_cast<int>(
        std::clamp<long long>(coins, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int AutoPlaySummary::pickups() const {
    int pickups = 0;
    for (const RoadRunPlayer::Run& run : mRuns) pickups += run.pickups;
    return pickups;
}

std::string AutoPlaySummary::roadText() const {
    char line[256];
    std::snprintf(line, sizeof line, "  on the road: %d pickups, %d coins earned\n", pickups(), roadCoins());
    std::string out = line;
    int number = 0;
    for (const RoadRunPlayer::Run& run : mRuns)
        out += "    run " + std::to_string(++number) + ": " + RunText(run) + "\n";
    return out;
}

std::string AutoPlaySummary::RunText(const RoadRunPlayer::Run& run) {
    char line[160];
    // A run that was neither won nor ended is shown as "left".
    std::snprintf(line, sizeof line, "level %d %s, %.1f min, %d pickups, %d coins, %d hits", run.level,
                  run.won ? "won" : (run.ended ? "lost" : "left"), run.minutes, run.pickups, run.coins, run.hits);
    return line;
}

void AutoPlaySummary::addBattleView(const MergeBattleSight::View& view) {
    ++mBattleViews;
    mEnemiesSeen += view.enemies;
    mWorstOverlap = std::max(mWorstOverlap, view.worstOverlap);
}

double AutoPlaySummary::meanEnemiesInView() const {
    // Without any view the mean is 0, which avoids dividing by zero.
    return mBattleViews == 0 ? 0 : static_cast<double>(mEnemiesSeen) / static_cast<double>(mBattleViews);
}

int AutoPlaySummary::minuteReached(int carID) const {
    for (const Sample& sample : mCurve)
        if (sample.highestCar >= carID) return sample.minute;
    return -1;
}

int AutoPlaySummary::longestWait(int& fromCar) const {
    int longest = 0, since = 0, car = 0;
    fromCar = 0;
    for (const Sample& sample : mCurve) {
        if (sample.highestCar > car) car = sample.highestCar, since = sample.minute;
        // Measured at every sample, so a wait still running at the end counts too, and on a tie
        // the earlier one stays. Car 2 at minutes 1 and 4, then car 3 at minutes 5 and 9, gives
        // spans of 3 and 4, so the result is 4 from car 3.
        if (sample.minute - since > longest) longest = sample.minute - since, fromCar = car;
    }
    return longest;
}

std::string AutoPlaySummary::text() const {
    char line[256];
    std::string out = "autoplay summary\n";
    std::snprintf(line, sizeof line,
                  "  money %s, level %d, highest car %d, road runs %d, coins earned %s, achievements reached %d\n",
                  mMoney.c_str(), mLevel, mHighestCar, static_cast<int>(mRuns.size()), mCoinsEarned.ToString().c_str(),
                  mAchievements);
    out += line;
    out += roadText();
    int fromCar = 0;
    // Called in its own statement because it also sets fromCar; inside the snprintf call below,
    // the order in which the arguments are evaluated would not be fixed.
    const int wait = longestWait(fromCar);
    const int car10 = minuteReached(10);
    const std::string reached =
        car10 < 0 ? std::string("car 10 not reached") : "car 10 reached at minute " + std::to_string(car10);
    std::snprintf(line, sizeof line, "  %s; longest wait for a new car %d min (from car %d)\n", reached.c_str(), wait,
                  fromCar);
    out += line;
    // The overlap is kept as a fraction, so 0.25 prints as 25%.
    std::snprintf(line, sizeof line, "  battle strip: %.2f enemies in view on average, worst war-car overlap %.0f%%\n",
                  meanEnemiesInView(), 100.0 * mWorstOverlap);
    out += line;
    out += "balance curve (income: coins earned in the minute before)\n";
    // The column widths must match those of the rows below. They are minimums, so a longer number
    // is printed whole and shifts the rest of its row.
    std::snprintf(line, sizeof line, "  %6s  %16s  %5s  %11s  %16s  %16s\n", "minute", "money", "level", "highest car",
                  "build price", "income");
    out += line;
    for (const Sample& s : mCurve) {
        std::snprintf(line, sizeof line, "  %6d  %16s  %5d  %11d  %16s  %16s\n", s.minute, s.money.c_str(), s.level,
                      s.highestCar, s.nextPrice.c_str(), s.income.c_str());
        out += line;
    }
    return out;
}

}  // namespace gb

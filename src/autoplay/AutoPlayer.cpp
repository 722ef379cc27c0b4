/*
 * Runs a scripted session as one loop: each pass may first make a trip to the road, then makes one
 * move, looks at the battle strip and takes a sample once a further minute has gone by. A move
 * goes to the first helper that reports it did something, so the order of the helpers is their
 * priority. They share one pair of hands, and the results gather in one summary. The stored
 * profile is read last, after the merge mode has been left.
 */
#include "autoplay/AutoPlayer.h"

#include "autoplay/MergeBattleSight.h"
#include "core/GameInst.h"
#include "core/NumberTool.h"
#include "core/UserInfo.h"
#include "engine/Engine.h"
#include "engine/HeadlessDriver.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "merge/HomeSceneBuilder.h"
#include "merge/MergeSceneBuilder.h"
#include "merge/TafangUIManager.h"

namespace gb {
namespace {

constexpr int kSceneFrames = 120;
constexpr int kClosingMoves = 8;  // windows dealt with before leaving
constexpr double kSightFrom = 2;  // minutes of play before the battle strip is looked at (a few cars fight by then)

}  // namespace

AutoPlaySummary AutoPlayer::play(double minutes) {
    mSummary = AutoPlaySummary();
    if (!enterMerge()) {
        Log::error("AutoPlayer: the merge mode did not open");
        return mSummary;
    }
    const double start = mHands.minutes();
    mRoadMinutes = 0;
    mNextRoadRun = kFirstRoadRun;
    mMinute = 0;
    sample(mMinute);
    while (playing() && mergeMinutes(start) < minutes) {
        // When the way back from the road fails the loop ends early, but the closing steps below
        // still run and the summary gathered so far is returned.
        if (roadRunDue(mergeMinutes(start)) && !playRoadRun()) break;
        move();
        if (mergeMinutes(start) >= kSightFrom)
            if (TafangUIManager* manager = GameInst<TafangUIManager>::Inst())
                mSummary.addBattleView(MergeBattleSight::look(*manager));
        // At most one sample is taken per pass, so a move that spans several minutes is caught up
        // over the next passes.
        if (mergeMinutes(start) >= mMinute + 1) sample(++mMinute);
    }
    leaveMerge();
    mSummary.readProfile(mHands.engine().settings());
    return mSummary;
}

bool AutoPlayer::enterMerge() {
    if (!mHands.inScene(HomeSceneBuilder::kSceneName) && !mHands.inScene(MergeSceneBuilder::kSceneName))
        mHands.driver().loadScene(HomeSceneBuilder::kSceneName);
    // A first start asks for the language first; the self-play answers as a Chinese player.
    mHands.tap("Canvas/LanguageInit/Frame/Chinese");
    // The tap's result is not needed: the wait for the manager decides whether the mode opened.
    if (mHands.inScene(HomeSceneBuilder::kSceneName)) mHands.tap("Canvas/Merge");
    return mHands.driver().stepUntil([&] { return GameInst<TafangUIManager>::Inst() != nullptr; }, kSceneFrames);
}

void AutoPlayer::leaveMerge() {
    // The work is done in the loop's condition: each act() deals with what is in front, and the
    // first false ends the loop early.
    for (int i = 0; i < kClosingMoves && playing() && mPanels.act(); ++i) {
    }
    if (mHands.tap("Canvas/BottomBar/Home"))
        mHands.driver().stepUntil([&] { return mHands.inScene(HomeSceneBuilder::kSceneName); }, kSceneFrames);
}

void AutoPlayer::move() {
    TafangUIManager* manager = GameInst<TafangUIManager>::Inst();
    const ComputeStringInt before(manager ? manager->money() : "0");
    if (!mPanels.act() && !mBattle.act() && !mGarage.act() && !mSkills.act()) mHands.wait(kIdleFrames);
    // Fetched again, because the move may have ended the scene the first pointer came from.
    manager = GameInst<TafangUIManager>::Inst();
    const ComputeStringInt after(manager ? manager->money() : "0");
    // Only a net rise counts: 100 to 130 adds 30, while earning 20 and spending 50 in one move
    // adds nothing.
    if (after > before) mSummary.addCoins(after - before);
}

void AutoPlayer::sample(int minute) {
    TafangUIManager* manager = GameInst<TafangUIManager>::Inst();
    if (!manager) return;
    // Held by value, so it stays the previous sample once the new one is appended.
    const AutoPlaySummary::Sample before =
        mSummary.curve().empty() ? AutoPlaySummary::Sample{} : mSummary.curve().back();
    mSummary.addSample({minute, manager->money(), manager->expLV(),
                        mHands.engine().settings().getInt(UserInfo::ACTIVECARID, 0), manager->needMoney()});
    const AutoPlaySummary::Sample& now = mSummary.curve().back();
    if (now.highestCar > before.highestCar || now.level > before.level)
        tell(minute, "car " + std::to_string(now.highestCar) + ", level " + std::to_string(now.level) + ", money " +
                         NumberTool::NumFormat(now.money) + ", " + NumberTool::NumFormat(now.income) +
                         " coins earned in the last minute");
}

void AutoPlayer::tell(int minute, const std::string& what) {
    if (mNarration) mNarration("minute " + std::to_string(minute) + ": " + what);
}

double AutoPlayer::mergeMinutes(double start) {
    return mHands.minutes() - start - mRoadMinutes;
}

bool AutoPlayer::roadRunDue(double mergeMinutes) {
    TafangUIManager* manager = GameInst<TafangUIManager>::Inst();
    return mergeMinutes >= mNextRoadRun && manager && manager->studyIndex() >= manager->endStudyIndex;
}

bool AutoPlayer::playRoadRun() {
    // Moves on from the due time, not from now, and before the run is tried: the slots are 2, 6,
    // 10 and so on, and a run that could not be played uses up its slot.
    mNextRoadRun += kRoadRunEvery;
    // Taken before leaving, so closing windows and coming back count as road time too. Away at 3
    // and back at 5.5 adds 2.5, which leaves the merge clock where it stood.
    const double away = mHands.minutes();
    leaveMerge();
    const RoadRunPlayer::Run run = mRoad.play();
    if (run.played) {
        mSummary.addRun(run);
        tell(mMinute, "road run " + std::to_string(mSummary.runs().size()) + ", " + AutoPlaySummary::RunText(run));
    }
    const bool back = enterMerge();
    if (!back) Log::error("AutoPlayer: the merge mode did not open again after the road");
    mRoadMinutes += mHands.minutes() - away;
    return back;
}

bool AutoPlayer::playing() {
    return !mHands.closed() && !mHands.engine().quitRequested();
}

}  // namespace gb

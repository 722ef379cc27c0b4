/*
 * Advances the box and boost clocks by the frame time and works out how long the player was away.
 * Tick runs the box clocks first, then passes a running boost's remaining seconds through the
 * manager's setters, which store them here again and end the boost at 0. CheckOffline compares the
 * stored exit date with now and uses DateDiff for both the reward's seconds and the panel's text.
 */
#include "merge/TafangTimers.h"

#include <cstdint>
#include <cstdlib>

#include "core/GetLanguage.h"
#include "core/NumberTool.h"
#include "core/UserInfo.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/StoredSettings.h"
#include "merge/MergePanels.h"
#include "merge/TafangUIManager.h"

namespace gb {
namespace {

int activeCarID() {
    return Engine::current().settings().getInt(UserInfo::ACTIVECARID, 0);
}

}  // namespace

void TafangTimers::Tick(TafangUIManager& m, float dt) {
    TickBoxes(m, dt);
    if (m.isSpeed()) m.setSpeedTime(mSpeedTime - dt);
    if (m.isContinueCoin()) m.setContinueCoinTimes(mContinueCoinTimes - dt);
}

void TafangTimers::TickBoxes(TafangUIManager& m, float dt) {
    mTimes += dt;
    if (mTimes >= createBoxTime) {
        mTimes = 0;
        // The result is not looked at: with a full garage the next try comes createBoxTime seconds
        // later.
        m.PlaceBox(Door::DoorType::BOX, activeCarID() - 10);
    }
    // A won box is tried again on each call until a slot is free, and the return holds the gift
    // box clock meanwhile.
    if (mFlyBoxCount != 0) {
        if (m.PlaceBox(Door::DoorType::FLYBOX, activeCarID() - 3)) {
            --mFlyBoxCount;
            mFlyTimes = 0;
            mTimes = 0;
        }
        return;
    }
    mFlyTimes += dt;
    if (mFlyTimes >= createFlyBoxTime) {
        mFlyTimes = 0;
        MergePanels::openGiftBox();
    }
}

void TafangTimers::CheckOffline() {
    mDateOfNow = Engine::current().clock().now();
    mDateOfExitText = Engine::current().settings().getString(UserInfo::DateOfExit);
    if (mDateOfExitText.empty()) return;
    const auto parsed = DateTime::parse(mDateOfExitText);
    if (!parsed) {
        Log::warning("TafangUIManager: stored DateOfExit '" + mDateOfExitText + "' does not parse; no offline time");
        mDateOfExitText.clear();
        return;
    }
    mDateOfExit = *parsed;
    const std::string seconds = DateDiff(mDateOfNow, mDateOfExit);
    if (mDateOfNow > mDateOfExit && NumberTool::IsGreater("300", seconds) && mIsOffline && mOfflineCoinCount != "0" &&
        !MergePanels::isOfflineOpen()) {
        mOfflineCoinCount = seconds;
        MergePanels::openOffline();
    }
}

std::string TafangTimers::DateDiff(const DateTime& DateTime1, const DateTime& DateTime2) {
    const std::int64_t span = std::abs(DateTime::secondsBetween(DateTime2, DateTime1));
    // 3725 seconds give 1 hour (3725 / 3600), 2 minutes (62 % 60) and 5 seconds.
    mTatalHours = GetLanguage::Format(
        GetLanguage::LanguageTextEnum::offlineTime, "{0}小时{1}分钟{2}秒",
        {std::to_string(span / 3600 % 24), std::to_string(span / 60 % 60), std::to_string(span % 60)});
    return std::to_string(span);
}

bool TafangTimers::ExitDateMovesTo(const DateTime& now) {
    mDateOfNow = now;
    if (mDateOfExitText.empty()) return true;
    // A date that does not parse counts as the earliest one, so any later now replaces it.
    mDateOfExit = DateTime::parse(mDateOfExitText).value_or(DateTime::minValue());
    return mDateOfNow > mDateOfExit;
}

}  // namespace gb

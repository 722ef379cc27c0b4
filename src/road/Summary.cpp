/*
 * Fills in the endless-war result, records a new best total and pays the run's coins, all once in
 * start. The figures come from RoadRun, and the order matters because the best-score label is read
 * back from the settings after they may have been updated. The banner shown at the start is hidden
 * again by every button that leaves for another scene, and RunEnd does the actual leaving.
 */
#include "road/Summary.h"

#include <string>

#include "core/DataInst.h"
#include "core/GameInst.h"
#include "core/SoundManager.h"
#include "core/UserInfo.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/StoredSettings.h"
#include "engine/StoredWriteGroup.h"
#include "engine/Text.h"
#include "road/RoadRun.h"
#include "road/RoadScoreUploader.h"
#include "road/RunEnd.h"
#include "road/RunReadout.h"
#include "services/AdsTest.h"

namespace gb {

namespace {

constexpr int kMenuPlay = 1;
constexpr int kMenuUpgrade = 2;

}  // namespace

void Summary::start() {
    if (doubleButton) doubleButton->gameObject().setActive(false);
    if (AdsTest* ads = GameInst<AdsTest>::Inst()) ads->ShowBanner();
    // With no run numbers the window shows zeros instead of failing.
    const RunNumbers numbers = RoadRun::Numbers() ? *RoadRun::Numbers() : RunNumbers{};
    // Lives until start returns, so it spans both the best-score write and the coin payment.
    StoredWriteGroup runEnd(Engine::current().settings());
    if (coinCountText) coinCountText->setText("X" + std::to_string(numbers.coinCount));
    if (timeText) timeText->setText(RunReadout::TwoDecimals(numbers.times));
    // Only whole kilometres count toward the total: score 300 and distance 12.9 make 312, while
    // the label still shows 12.90.
    const int distance = static_cast<int>(numbers.distance);
    const int total = numbers.score + distance;
    if (scoreText) scoreText->setText(std::to_string(numbers.score));
    if (distanceText) distanceText->setText(RunReadout::Distance(numbers.distance, RunReadout::ChineseBuild()));
    if (totalText) totalText->setText(std::to_string(total));
    // Must come before the best-score label is filled, or a new record would show the old value.
    KeepBest(total, numbers.times);
    if (bestScoreText) bestScoreText->setText(std::to_string(Engine::current().settings().getInt(UserInfo::BESTSCORE)));
    RunEnd::PayCoins(numbers.coinCount);
}

void Summary::KeepBest(int total, float times) {
    StoredSettings& store = Engine::current().settings();
    // Equalling the best is not a record, so a tie neither writes nor uploads.
    if (total <= store.getInt(UserInfo::BESTSCORE)) return;
    // Stored before the upload is tried, so the local record stands even if the leaderboard cannot
    // be reached.
    store.setInt(UserInfo::BESTSCORE, total);
    const std::string objectId = store.getString(UserInfo::OBJECTID);
    if (objectId.empty()) {
        Log::info("no leaderboard row yet; best score kept locally");
        return;
    }
    RoadScoreUploader::Inst().UpdateScore(
        objectId, std::to_string(total), RunReadout::TwoDecimals(times),
        [](const std::string& message) { Log::error("查询失败, 失败原因为： " + message); });
}

void Summary::HideBanner() {
    if (AdsTest* ads = GameInst<AdsTest>::Inst()) ads->HideBanner();
}

void Summary::ClickRetry() {
    HideBanner();
    SoundManager::Play(SoundManager::AudioClips::startGame);
    RunEnd::Retry();
}

void Summary::ClickInMain() {
    HideBanner();
    RunEnd::ToMenu(kMenuPlay);
}

void Summary::ClickNext() {
    SoundManager::Play(SoundManager::AudioClips::clickButton);
    // ClickInMain also hides the banner, so only the click sound is added here.
    ClickInMain();
}

void Summary::ClickInUpgrade() {
    HideBanner();
    RunEnd::ToMenu(kMenuUpgrade);
}

}  // namespace gb

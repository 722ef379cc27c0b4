/*
 * Fills the result screen once, in start, from the finished run's numbers. The numbers pass
 * through EarnStars, which compares them with the level's thresholds and the stored flags and
 * leaves a state per star; ShowStars then draws those states, so it has to come second. Coins are
 * paid out in the same pass, and the buttons leave for a retry or the menu.
 */
#include "road/GameOverWindow.h"

#include <string>

#include "core/DataInst.h"
#include "core/GameInst.h"
#include "core/GetConfig.h"
#include "core/GetLanguage.h"
#include "core/LoadingManager.h"
#include "core/UserInfo.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/StoredSettings.h"
#include "engine/StoredWriteGroup.h"
#include "engine/Text.h"
#include "road/FinityWarDataMgr.h"
#include "road/RoadRun.h"
#include "road/RunEnd.h"
#include "road/RunReadout.h"

namespace gb {

namespace {

using TextKey = GetLanguage::LanguageTextEnum;

const Color kHeldTint = Color::hex(0x8A94A6, 0.75f);

// Falls back to level 1, or the table's first row, when no level was chosen; null means the table
// gave nothing either.
const SceneConfig* PlayedLevel() {
    if (LoadingManager* loading = GameInst<LoadingManager>::Inst())
        if (const SceneConfig* chosen = loading->sceneConfig()) return chosen;
    return GetConfig::GetInst().scenesConfig().GetIDCfgOrFirst(1);
}

}  // namespace

void GameOverWindow::start() {
    if (DataInst<FinityWarDataMgr>::Inst().IsFinity) return;
    const RunNumbers numbers = RoadRun::Numbers() ? *RoadRun::Numbers() : RunNumbers{};
    // Stays open to the end of start, so the star flags and the coin payment fall within one write
    // group.
    StoredWriteGroup runEnd(Engine::current().settings());
    if (title)
        title->setText(RoadRun::Won() ? GetLanguage::Text(TextKey::renwuwancheng, "任务完成")
                                      : GetLanguage::Text(TextKey::siwang, "车辆被毁"));
    mStars = EarnStars(numbers.distance);
    ShowStars();
    const int distance = static_cast<int>(numbers.distance);
    if (moneyCount) moneyCount->setText(std::to_string(numbers.coinCount));
    RunEnd::PayCoins(numbers.coinCount, "result");
    if (distanceCount) distanceCount->setText(RunReadout::Distance(numbers.distance, RunReadout::ChineseBuild()));
    // Score is coins plus whole units of distance: 12 coins and 345.9 give 357.
    if (score) score->setText(std::to_string(numbers.coinCount + distance));
}

int GameOverWindow::EarnStars(float distance) {
    const SceneConfig* level = PlayedLevel();
    if (!level) {
        Log::error("GameOverWindow: no level configuration, no stars");
        return 0;
    }
    // The first two stars depend on distance alone, so a lost run can earn them; the third needs a
    // win. With thresholds 300 and 1000, a lost run of 500 earns just the first.
    const bool earned[kStars] = {distance >= level->firstStarDis, distance >= level->distance, RoadRun::Won()};
    StoredSettings& store = Engine::current().settings();
    int count = 0;
    for (int star = 1; star <= kStars; ++star) {
        const std::string key = UserInfo::StarKey(level->ID, star);
        StarState& state = mStarStates[star - 1];
        // The stored flag is checked first, so a star from an earlier run reads Held even when
        // this run meets its condition again.
        if (store.getInt(key) == 1) {
            state = StarState::Held;
        } else if (earned[star - 1]) {
            store.setInt(key, 1);
            state = StarState::Earned;
        }
        count += state != StarState::None;
    }
    return count;
}

// This run's stars shine; those the level held before are lit but dimmed.
void GameOverWindow::ShowStars() {
    for (int i = 0; i < kStars; ++i) {
        const StarState state = mStarStates[i];
        const auto at = static_cast<size_t>(i);
        if (Image* image = at < starImages.size() ? starImages[at].get() : nullptr; image && state != StarState::None) {
            image->setSprite(activtStar);
            image->setColor(state == StarState::Held ? kHeldTint : Color::white());
        }
        if (Text* caption = at < starCaptions.size() ? starCaptions[at].get() : nullptr)
            caption->setText(state == StarState::Earned ? GetLanguage::Text(TextKey::earned, "获得")
                             : state == StarState::Held ? GetLanguage::Text(TextKey::owned, "已拥有")
                                                        : std::string());
    }
}

void GameOverWindow::ClickRetry() {
    RunEnd::Retry();
}

void GameOverWindow::ClickMain() {
    Engine::current().scenes().loadScene(RunEnd::kMenuScene);
}

}  // namespace gb

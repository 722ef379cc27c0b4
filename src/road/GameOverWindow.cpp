#include "road/GameOverWindow.h"

#include <string>

#include "core/DataInst.h"
#include "core/GameInst.h"
#include "core/GetConfig.h"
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

namespace gb {

namespace {

const SceneConfig* PlayedLevel() {
    if (LoadingManager* loading = GameInst<LoadingManager>::Inst())
        if (const SceneConfig* chosen = loading->sceneConfig()) return chosen;
    return GetConfig::GetInst().scenesConfig().GetIDCfgOrFirst(1);
}

}  // namespace

void GameOverWindow::start() {
    if (DataInst<FinityWarDataMgr>::Inst().IsFinity) return;
    const RunNumbers numbers = RoadRun::Numbers() ? *RoadRun::Numbers() : RunNumbers{};
    StoredWriteGroup runEnd(Engine::current().settings());
    mStars = EarnStars(numbers.distance);
    for (int i = 0; i < mStars && i < static_cast<int>(starImages.size()); ++i)
        if (starImages[static_cast<size_t>(i)]) starImages[static_cast<size_t>(i)]->setSprite(activtStar);
    const int distance = static_cast<int>(numbers.distance);
    if (moneyCount) moneyCount->setText(std::to_string(numbers.coinCount));
    RunEnd::PayCoins(numbers.coinCount);
    if (distanceCount) distanceCount->setText(std::to_string(distance) + "KM");
    if (score) score->setText(std::to_string(numbers.coinCount + distance));
}

int GameOverWindow::EarnStars(float distance) {
    const SceneConfig* level = PlayedLevel();
    if (!level) {
        Log::error("GameOverWindow: no level configuration, no stars");
        return 0;
    }
    const bool earned[kStars] = {distance >= level->firstStarDis, distance >= level->distance, RoadRun::Won()};
    StoredSettings& store = Engine::current().settings();
    int count = 0;
    for (int star = 1; star <= kStars; ++star) {
        const std::string key = UserInfo::StarKey(level->ID, star);
        if (store.getInt(key) == 1) {
            ++count;
        } else if (earned[star - 1]) {
            store.setInt(key, 1);
            ++count;
        }
    }
    return count;
}

void GameOverWindow::ClickRetry() {
    RunEnd::Retry();
}

void GameOverWindow::ClickMain() {
    Engine::current().scenes().loadScene(RunEnd::kMenuScene);
}

}  // namespace gb

/*
 * Takes a run from its end to the next scene. Result windows hang under the head-up display, or
 * under the scene's "Canvas" when there is none. The same root also carries the RunPaid marker, so
 * finding an open window and paying only once both rely on one root lasting for the run. Leaving
 * through Retry or ToMenu sets up the state the next scene needs and then loads it.
 */
#include "road/RunEnd.h"

#include <algorithm>
#include <limits>

#include "core/DataInst.h"
#include "core/GameInst.h"
#include "core/LoadingManager.h"
#include "core/UserInfo.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "road/FinityWarDataMgr.h"
#include "road/GameOverWindow.h"
#include "road/RoadRun.h"
#include "road/RunPaid.h"
#include "road/Summary.h"
#include "services/AppLogger.h"

namespace gb {

namespace {

// Where a run's windows go: the head-up display, else the battle canvas.
GameObject* RunRoot() {
    if (GameObject* hud = RoadRun::Hud()) return hud;
    return Engine::current().scenes().find("Canvas");
}

}  // namespace

GameObject* RunEnd::OpenWindow(const char* templatePath) {
    GameObject* root = RunRoot();
    if (!root) Log::error(std::string("no head-up display for ") + templatePath);
    return Engine::current().resources().instantiate(templatePath, root);
}

GameObject* RunEnd::OpenResult() {
    if (GameObject* root = RunRoot()) {
        // Either kind of result counts as open, whatever the mode says now, so a repeated call
        // returns the existing window instead of stacking a second one.
        if (auto* open = root->getComponentInChildren<GameOverWindow>()) return &open->gameObject();
        if (auto* open = root->getComponentInChildren<Summary>()) return &open->gameObject();
    }
    return OpenWindow(DataInst<FinityWarDataMgr>::Inst().IsFinity ? kSummaryWindow : kResultWindow);
}

GameObject* RunEnd::GiveUp() {
    RoadRun::GameOver();
    return OpenResult();
}

bool RunEnd::PayCoins(int coins, const char* window) {
    if (GameObject* root = RunRoot()) {
        // The marker goes on before anything is reported or credited, so a later call for the same
        // root stops here with no second analytics report.
        if (root->getComponent<RunPaid>()) return false;
        root->addComponent<RunPaid>();
    }
    using Korvane::AppLogger;
    AppLogger::onSubEnd(kSubMode);
    AppLogger::onReward("coin", coins, AppLogger::kStage);
    AppLogger::onBalance("+coin", window, coins, AppLogger::kStage);
    UserInfo& user = DataInst<UserInfo>::Inst();
    // Summed in 64 bits because an int could overflow: 2147483000 + 1000 is 2147484000, which the
    // clamp stores as 2147483647.
    const long long total = static_cast<long long>(user.myCoin()) + coins;
    user.setMyCoin(static_cast<int>(std::clamp<long long>(total, 0, std::numeric_limits<int>::max())));
    user.UpdateEventCounter(UserInfo::EventCounter::COIN, coins);
    return true;
}

void RunEnd::Retry() {
    FinityWarDataMgr& war = DataInst<FinityWarDataMgr>::Inst();
    // IsFinity still holds the mode just played, and the war state is settled before the battle
    // scene is loaded.
    if (war.IsFinity)
        war.FinityWarInit();
    else
        war.FinityWarExit();
    Engine::current().scenes().loadScene(kBattleScene);
}

void RunEnd::ToMenu(int mainUIIndex) {
    // Without a loading manager the menu still loads, but the page number goes nowhere.
    if (LoadingManager* loading = GameInst<LoadingManager>::Inst()) {
        loading->ShowLoading(true);
        loading->setMainUIIndex(mainUIIndex);
    }
    Engine::current().scenes().loadScene(kMenuScene);
}

}  // namespace gb

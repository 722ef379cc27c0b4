/*
 * Fills three tables of function hooks with small lambdas that reach the battle's live objects, so
 * the code calling a hook need not know the player car, the road or the display. Queries written
 * around a lookup here answer with a neutral value when the object is absent, and commands then do
 * nothing. Install only assigns functions and touches no scene object, so it can run before a
 * battle exists, and running it again sets the same hooks.
 */
#include "road/BattleLink.h"

#include <limits>

#include "core/DataInst.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "progression/PauseWindowLink.h"
#include "road/BulletMove.h"
#include "road/EndlessWarLink.h"
#include "road/FinityWarDataMgr.h"
#include "road/GOManager.h"
#include "road/HeroManager.h"
#include "road/MatchUIManger.h"
#include "road/ObstacleMove.h"
#include "road/PropManager.h"
#include "road/Road.h"
#include "road/RoadProps.h"
#include "road/RoadRun.h"
#include "road/SmoothSteering.h"

namespace gb {
namespace {

using State = HeroManager::GameState;

// Takes a pointer to a member function so that the parameterless commands share one null check.
void withHero(void (HeroManager::*action)()) {
    if (HeroManager* hero = HeroManager::Inst()) (hero->*action)();
}

void toState(State state) {
    if (HeroManager* hero = HeroManager::Inst()) hero->SetGameState(state);
}

void installRun() {
    RoadRun::Hooks& run = RoadRun::hooks();
    run.frozen = [] { return HeroManager::IsFrozen(); };
    // Both normal play and the invincible state count as spawning; in other states, such as
    // SUCCESS or GAMEOVER, the answer is false.
    run.spawning = [] {
        const State state = HeroManager::CurrentState();
        return state == State::GAMING || state == State::INVINCIBLE;
    };
    run.won = [] { return HeroManager::CurrentState() == State::SUCCESS; };
    // An empty optional means there is no player car, which a position of {0, 0} could not tell
    // apart from a car standing there.
    run.heroPosition = []() -> std::optional<Vec2> {
        HeroManager* hero = HeroManager::Inst();
        if (!hero) return std::nullopt;
        return hero->transform().position();
    };
    run.roadSpeed = [] {
        Road* road = Road::Inst();
        return road ? road->roadSpeed() : 0.0f;
    };
    // The new total is worked out from the display's score, so points that arrive while there is
    // no display are dropped.
    run.addScore = [](int amount) {
        if (MatchUIManger* hud = MatchUIManger::inst()) hud->setScore(RoadProps::SaturatingAdd(hud->score(), amount));
    };
    run.bossDestroyed = [] { toState(State::SUCCESS); };
    run.gameOver = [] { toState(State::GAMEOVER); };
    run.revive = [] { withHero(&HeroManager::Revive); };
    run.heroReLive = [] { withHero(&HeroManager::HeroReLive); };
    run.bounce = [](GameObject& pickup) {
        if (auto* prop = pickup.getComponent<PropManager>()) prop->CoinInit();
    };
    // Gives nothing both for an object without BulletMove and for an enemy's bullet, so callers
    // can tell "not a hero's shot" from a shot with power 0.
    run.heroBulletPower = [](GameObject& bullet) -> std::optional<int> {
        const auto* move = bullet.getComponent<BulletMove>();
        if (!move || !move->isHero()) return std::nullopt;
        return move->power();
    };
    // Looks for the component first, so a second call on the same obstacle does not add a second
    // mover.
    run.scrollWithRoad = [](GameObject& obstacle) {
        if (!obstacle.getComponent<ObstacleMove>()) obstacle.addComponent<ObstacleMove>();
    };
    run.hud = []() -> GameObject* {
        MatchUIManger* hud = MatchUIManger::inst();
        return hud ? &hud->gameObject() : nullptr;
    };
    // With no display the top is the largest float, so no finite height counts as above it.
    run.viewTop = [] {
        MatchUIManger* hud = MatchUIManger::inst();
        return hud ? hud->viewTop() : std::numeric_limits<float>::max();
    };
    // Hands out a pointer into the display, not a copy, so it should be fetched again after a
    // scene load.
    run.numbers = []() -> RunNumbers* {
        MatchUIManger* hud = MatchUIManger::inst();
        return hud ? &hud->numbers() : nullptr;
    };
}

void installEndlessWar() {
    EndlessWarLink::Hooks& war = EndlessWarLink::hooks();
    war.isFinity = [] { return DataInst<FinityWarDataMgr>::Inst().IsFinity; };
    war.levelDiffcute = [] { return DataInst<FinityWarDataMgr>::Inst().LevelDiffcute(); };
    war.finityWarUpdate = [] { DataInst<FinityWarDataMgr>::Inst().FinityWarUpdate(); };
}

// The settings screen's pause window resumes the run and tunes the steering of the battle on screen.
void installPauseWindow() {
    PauseWindowLink::Hooks& pause = PauseWindowLink::hooks();
    pause.root = []() -> GameObject* {
        MatchUIManger* hud = MatchUIManger::inst();
        return hud ? &hud->gameObject() : nullptr;
    };
    // With the 3-2-1 countdown on screen, play goes on when it ends.
    pause.resume = [](bool isSpeedUpSound) {
        HeroManager* hero = HeroManager::Inst();
        if (!hero) return;
        // Set before the countdown check, so the flag is in place whether play resumes here or
        // when the countdown ends.
        hero->setIsPlayingSpeedUpSound(isSpeedUpSound);
        if (!Engine::current().scenes().findObjectOfType<GOManager>()) hero->Resume();
    };
    // Reaches only the steering in the current scenes; with none there, the value is not kept
    // here.
    pause.steering = [](float sensitivity) {
        if (auto* steering = Engine::current().scenes().findObjectOfType<SmoothSteering>())
            steering->setSensitivity(sensitivity);
    };
}

}  // namespace

void BattleLink::Install() {
    installRun();
    installEndlessWar();
    installPauseWindow();
}

}  // namespace gb

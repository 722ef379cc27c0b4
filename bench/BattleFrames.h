#pragma once

#include <memory>

#include "MergeBattle.h"
#include "app/GameContent.h"
#include "core/GetConfig.h"
#include "engine/Transform.h"
#include "road/BattleSceneBuilder.h"
#include "road/FinityWarDataMgr.h"
#include "road/HeroManager.h"
#include "road/RoadPool.h"
#include "road/Shooting.h"
#include "road/ThreeToOneManager.h"
#include "road/UIManagerData.h"

// The two busiest frames of the game, shared by the drawing and the allocation benchmarks.
namespace gb::bench {

inline constexpr float kFrame = 1.0f / 60;

// The merge strip of the full game: ten war cars firing at sixty enemies, two seconds into the fight.
struct MergeFrame {
    static constexpr int kEnemies = 60;

    MergeFrame() : battle(GameContent::registerAll) {
        battle.spawnEnemies(kEnemies, false);
        for (int i = 0; i < 120; ++i) battle.engine->step(kFrame);
    }
    Engine& engine() { return *battle.engine; }

    MergeBattle battle;
};

// The road battle "001" of the full game with forty enemies of every kind the endless war sends, in five lanes,
// three hundred bullets of the player's main gun spread over the road and thirty coins dropped ahead of the car;
// the player's car speeds up, which keeps it untouchable, so played frames stay in the battle.
struct RoadFrame {
    static constexpr int kEnemies = 40;
    static constexpr int kVolleys = 75;  // of four bullets
    static constexpr int kPickups = 30;

    RoadFrame() {
        Log::setEchoToStderr(false);
        resetSingletons();
        EngineOptions options;
        options.settings = StoredSettings::inMemory();
        options.seed = 77;
        mEngine = std::make_unique<Engine>(std::move(options));
        GameContent::registerAll(*mEngine);
        mEngine->settings().setInt(UserInfo::Lauched, 1);
        mEngine->scenes().loadSceneNow(BattleSceneBuilder::kSceneName);
        for (int i = 0; i < 2; ++i) mEngine->step(kFrame);
        if (HeroManager* hero = HeroManager::Inst()) hero->setIsSpeedUp(true);  // untouchable: the run goes on
        spawnEnemies();
        spawnBullets();
        spawnPickups();
    }
    ~RoadFrame() {
        mEngine.reset();
        resetSingletons();
    }
    Engine& engine() { return *mEngine; }

private:
    static void resetSingletons() {
        DataInst<UserInfo>::Reset();
        DataInst<UIManagerData>::Reset();
        DataInst<FinityWarDataMgr>::Reset();
        DataInst<ThreeToOneManager>::Reset();
        GetConfig::ResetInst();
    }
    static void spawnEnemies() {
        FinityWarDataMgr& war = DataInst<FinityWarDataMgr>::Inst();
        war.EnemyGroupList = DataInst<ThreeToOneManager>::Inst().GetEnemyTxt(FinityWarDataMgr::kEnemyList);
        war.setFinityDuringTime(100);  // late enough for every entry of the enemy list
        for (int i = 0; i < kEnemies; ++i)
            war.CreateEnumy({war.randSeeds[static_cast<size_t>(i % FinityWarDataMgr::kLanes)],
                             -16.0f + 5.0f * static_cast<float>(i / FinityWarDataMgr::kLanes)},
                            0, 0);
    }
    static void spawnBullets() {
        HeroManager* hero = HeroManager::Inst();
        Shooting* gun = hero ? hero->mainGunShooting() : nullptr;
        if (!gun) return;
        const Vec2 start = hero->transform().position();
        for (int i = 0; i < kVolleys; ++i) {
            hero->transform().setPosition(
                {-9.0f + 4.5f * static_cast<float>(i % 5), -20.0f + 2.7f * static_cast<float>(i / 5)});
            gun->Shoot(4);
        }
        hero->transform().setPosition(start);
    }
    static void spawnPickups() {
        for (int i = 0; i < kPickups; ++i)
            RoadPool::Spawn("Dollar",
                            Vec2{-9.0f + 3.0f * static_cast<float>(i % 7), 2.0f + 3.0f * static_cast<float>(i / 7)});
    }

    std::unique_ptr<Engine> mEngine;
};

}  // namespace gb::bench

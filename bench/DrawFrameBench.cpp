#include <benchmark/benchmark.h>

#include <memory>

#include "MergeBattle.h"
#include "app/GameContent.h"
#include "app/Screenshot.h"
#include "core/GetConfig.h"
#include "engine/DrawList.h"
#include "engine/Transform.h"
#include "road/BattleSceneBuilder.h"
#include "road/FinityWarDataMgr.h"
#include "road/HeroManager.h"
#include "road/Shooting.h"
#include "road/ThreeToOneManager.h"
#include "road/UIManagerData.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// The merge strip of the full game: ten war cars firing at sixty enemies, two seconds into the fight.
struct MergeFrame {
    static constexpr int kEnemies = 60;

    MergeFrame() : battle(gb::GameContent::registerAll) {
        battle.spawnEnemies(kEnemies, false);
        for (int i = 0; i < 120; ++i) battle.engine->step(kFrame);
    }
    gb::Engine& engine() { return *battle.engine; }

    gb::bench::MergeBattle battle;
};

// The road battle "001" of the full game with forty enemies of every kind the endless war sends, in five lanes,
// and three hundred bullets of the player's main gun spread over the road; the player's car speeds up, which
// keeps it untouchable, so played frames stay in the battle.
struct RoadFrame {
    static constexpr int kEnemies = 40;
    static constexpr int kVolleys = 75;  // of four bullets

    RoadFrame() {
        gb::Log::setEchoToStderr(false);
        resetSingletons();
        gb::EngineOptions options;
        options.settings = gb::StoredSettings::inMemory();
        options.seed = 77;
        mEngine = std::make_unique<gb::Engine>(std::move(options));
        gb::GameContent::registerAll(*mEngine);
        mEngine->settings().setInt(gb::UserInfo::Lauched, 1);
        mEngine->scenes().loadSceneNow(gb::BattleSceneBuilder::kSceneName);
        for (int i = 0; i < 2; ++i) mEngine->step(kFrame);
        if (gb::HeroManager* hero = gb::HeroManager::Inst()) hero->setIsSpeedUp(true);  // untouchable: the run goes on
        spawnEnemies();
        spawnBullets();
    }
    ~RoadFrame() {
        mEngine.reset();
        resetSingletons();
    }
    gb::Engine& engine() { return *mEngine; }

private:
    static void resetSingletons() {
        gb::DataInst<gb::UserInfo>::Reset();
        gb::DataInst<gb::UIManagerData>::Reset();
        gb::DataInst<gb::FinityWarDataMgr>::Reset();
        gb::DataInst<gb::ThreeToOneManager>::Reset();
        gb::GetConfig::ResetInst();
    }
    static void spawnEnemies() {
        gb::FinityWarDataMgr& war = gb::DataInst<gb::FinityWarDataMgr>::Inst();
        war.EnemyGroupList = gb::DataInst<gb::ThreeToOneManager>::Inst().GetEnemyTxt(gb::FinityWarDataMgr::kEnemyList);
        war.setFinityDuringTime(100);  // late enough for every entry of the enemy list
        for (int i = 0; i < kEnemies; ++i)
            war.CreateEnumy({war.randSeeds[static_cast<size_t>(i % gb::FinityWarDataMgr::kLanes)],
                             -16.0f + 5.0f * static_cast<float>(i / gb::FinityWarDataMgr::kLanes)},
                            0, 0);
    }
    static void spawnBullets() {
        gb::HeroManager* hero = gb::HeroManager::Inst();
        gb::Shooting* gun = hero ? hero->mainGunShooting() : nullptr;
        if (!gun) return;
        const gb::Vec2 start = hero->transform().position();
        for (int i = 0; i < kVolleys; ++i) {
            hero->transform().setPosition(
                {-9.0f + 4.5f * static_cast<float>(i % 5), -20.0f + 2.7f * static_cast<float>(i / 5)});
            gun->Shoot(4);
        }
        hero->transform().setPosition(start);
    }

    std::unique_ptr<gb::Engine> mEngine;
};

// An offscreen software renderer of the engine's screen size (540x960).
std::unique_ptr<gb::Screenshot> screenshot(const gb::Engine& engine) {
    return gb::Screenshot::create(static_cast<int>(engine.screenSize().x), static_cast<int>(engine.screenSize().y));
}

// Recording the frame's draw list.
template <class Frame>
void BM_DrawListBuild(benchmark::State& state) {
    Frame frame;
    gb::DrawList list;
    for (auto _ : state) frame.engine().buildDrawList(list);
    state.counters["commands"] = static_cast<double>(list.commands.size());
}
BENCHMARK_TEMPLATE(BM_DrawListBuild, MergeFrame)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_DrawListBuild, RoadFrame)->Unit(benchmark::kMillisecond);

// Drawing the same frame again on a 540x960 software renderer, after a first drawing filled the caches.
template <class Frame>
void BM_DrawListRender(benchmark::State& state) {
    Frame frame;
    gb::DrawList list;
    frame.engine().buildDrawList(list);
    auto shot = screenshot(frame.engine());
    shot->draw(list);
    const size_t warm = shot->painter().texturesCreated();
    for (auto _ : state) shot->draw(list);
    state.counters["textures per frame"] = benchmark::Counter(
        static_cast<double>(shot->painter().texturesCreated() - warm), benchmark::Counter::kAvgIterations);
}
BENCHMARK_TEMPLATE(BM_DrawListRender, MergeFrame)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_DrawListRender, RoadFrame)->Unit(benchmark::kMillisecond);

// Play: every frame steps the game (not timed), records and draws it, so changed labels make new textures.
template <class Frame>
void BM_DrawPlayedFrame(benchmark::State& state) {
    Frame frame;
    gb::DrawList list;
    auto shot = screenshot(frame.engine());
    frame.engine().buildDrawList(list);
    shot->draw(list);
    const size_t warm = shot->painter().texturesCreated();
    for (auto _ : state) {
        state.PauseTiming();
        frame.engine().step(kFrame);
        state.ResumeTiming();
        frame.engine().buildDrawList(list);
        shot->draw(list);
    }
    state.counters["textures per frame"] = benchmark::Counter(
        static_cast<double>(shot->painter().texturesCreated() - warm), benchmark::Counter::kAvgIterations);
}
BENCHMARK_TEMPLATE(BM_DrawPlayedFrame, MergeFrame)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_DrawPlayedFrame, RoadFrame)->Unit(benchmark::kMillisecond);

}  // namespace

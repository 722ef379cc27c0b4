#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/DataInst.h"
#include "core/GameInst.h"
#include "core/UserInfo.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PoolManager.h"
#include "engine/RectTransform.h"
#include "engine/SceneManager.h"
#include "engine/StoredSettings.h"
#include "merge/Door.h"
#include "merge/MergeMode.h"
#include "merge/TafangAIBorn.h"
#include "merge/TafangAICar.h"
#include "merge/TafangDoorCar.h"
#include "merge/TafangUIManager.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kWarCars = 10;

// The merge scene past the tutorial with ten garage slots, each sending a car of id 1..10 into battle.
struct MergeBattle {
    MergeBattle() {
        gb::Log::setEchoToStderr(false);
        gb::EngineOptions options;
        options.settings = gb::StoredSettings::inMemory();
        options.seed = 77;
        engine = std::make_unique<gb::Engine>(std::move(options));
        gb::DataInst<gb::UserInfo>::Reset();
        engine->settings().setInt(gb::UserInfo::STUDY, 6);
        engine->settings().setInt(gb::UserInfo::DOORCOUNT, kWarCars);
        engine->settings().setInt(gb::UserInfo::WARCARCOUNT, kWarCars);
        gb::MergeMode::registerContent(*engine);
        engine->scenes().loadSceneNow("Tafang");
        for (int id = 1; id <= kWarCars; ++id) {
            gb::Door* door = manager().IsNoneDoor();
            if (!door) break;
            door->setCarID(id);
            door->doorCar->CreateWarCar();
        }
    }
    ~MergeBattle() {
        engine.reset();
        gb::DataInst<gb::UserInfo>::Reset();
    }
    gb::TafangUIManager& manager() { return *gb::GameInst<gb::TafangUIManager>::Inst(); }

    std::unique_ptr<gb::Engine> engine;
};

// One frame of the merge scene with ten war cars firing at sixty enemies that neither die nor come down.
void BM_MergeBattleFrame(benchmark::State& state) {
    MergeBattle battle;
    for (gb::TafangAIBorn* born : battle.engine->scenes().findObjectsOfType<gb::TafangAIBorn>())
        born->setEnabled(false);
    gb::GameObject* parent = &battle.manager().aiCarsParent->gameObject();
    const auto& names = gb::DataInst<gb::UserInfo>::Inst().aiCarNames;
    for (int i = 0; i < 60; ++i) {
        gb::GameObject* enemy =
            battle.engine->pools().spawn("Cars", names[static_cast<size_t>(i) % names.size()], parent);
        enemy->rectTransform()->setAnchoredPosition(
            {-480.0f + 96.0f * static_cast<float>(i % 11), 700.0f + 70.0f * static_cast<float>(i / 11)});
        battle.manager().aiCars.emplace_back(&enemy->transform());
        auto* car = enemy->getComponent<gb::TafangAICar>();
        car->maxBlood = "1000000000000";
        car->setCurBlood(car->maxBlood);
        car->Init();
        car->setIsIce(true);  // held in place: they would reach the missile line within the run
        car->iceTime = 1e9f;
    }
    battle.engine->step(kFrame);  // warm the pools
    for (int i = 0; i < 120; ++i) battle.engine->step(kFrame);
    for (auto _ : state) battle.engine->step(kFrame);
    state.counters["bullets and hit effects"] = static_cast<double>(battle.engine->pools().pool("Cars").spawnedCount() - 60 - kWarCars);
}
BENCHMARK(BM_MergeBattleFrame)->Unit(benchmark::kMicrosecond);

// Ten minutes of play at 60 frames a second: spawners, ten war cars, kills, rewards, level-ups and missiles.
void BM_MergeBattleTenMinutes(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        MergeBattle battle;
        state.ResumeTiming();
        for (int frame = 0; frame < 10 * 60 * 60; ++frame) battle.engine->step(kFrame);
        state.PauseTiming();
        state.counters["money digits"] = static_cast<double>(battle.manager().money().size());
        state.counters["level"] = battle.manager().expLV();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MergeBattleTenMinutes)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

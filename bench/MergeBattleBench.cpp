#include <benchmark/benchmark.h>

#include "BattleFrames.h"
#include "MergeBattle.h"

namespace {

using gb::bench::kFrame;
constexpr int kWarCars = gb::bench::MergeBattle::kWarCars;
using gb::bench::MergeBattle;

// One frame of the merge scene with ten war cars firing at sixty enemies that neither die nor come down.
void BM_MergeBattleFrame(benchmark::State& state) {
    MergeBattle battle;
    battle.spawnEnemies(60, true);  // held in place: they would reach the missile line within the run
    battle.engine->step(kFrame);    // warm the pools
    for (int i = 0; i < 120; ++i) battle.engine->step(kFrame);
    for (auto _ : state) battle.engine->step(kFrame);
    state.counters["bullets and hit effects"] =
        static_cast<double>(battle.engine->pools().pool("Cars").spawnedCount() - 60 - kWarCars);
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

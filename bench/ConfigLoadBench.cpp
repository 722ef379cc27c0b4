#include <benchmark/benchmark.h>

#include "core/GetConfig.h"
#include "engine/Engine.h"

namespace {

// The start-up loading pass: every configuration table read, parsed and mapped.
void BM_LoadAllTables(benchmark::State& state) {
    gb::Engine engine;
    for (auto _ : state) {
        gb::GetConfig::ResetInst();
        auto failed = gb::GetConfig::GetInst().LoadAll();
        benchmark::DoNotOptimize(failed);
        if (!failed.empty()) state.SkipWithError("a shipped table failed to load");
    }
    gb::GetConfig::ResetInst();
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond);

}  // namespace

/*
 * Reports how many heap allocations a played battle frame makes, as median, maximum and number of
 * frames that allocate at all. Each measured step is bracketed by two readings of
 * AllocationCounter.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "AllocationCounter.h"
#include "BattleFrames.h"

namespace {

using gb::bench::AllocationCounter;
using gb::bench::kFrame;
using gb::bench::MergeFrame;
using gb::bench::RoadFrame;

constexpr int kWarmFrames = 10;

// Heap allocations made by each played frame of a busy battle, after a few frames that fill the pools and caches.
template <class Frame>
void BM_FrameAllocations(benchmark::State& state) {
    Frame frame;
    for (int i = 0; i < kWarmFrames; ++i) frame.engine().step(kFrame);
    std::vector<double> perFrame;
    // Room for more than the 60 registered iterations, so the vector does not grow inside the
    // timed loop.
    perFrame.reserve(1024);
    for (auto _ : state) {
        const std::size_t before = AllocationCounter::allocations();
        frame.engine().step(kFrame);
        perFrame.push_back(static_cast<double>(AllocationCounter::allocations() - before));
    }
    std::vector<double> sorted = perFrame;
    std::sort(sorted.begin(), sorted.end());
    // With 60 samples this is index 30, the upper of the two middle values.
    state.counters["allocs median"] = sorted[sorted.size() / 2];
    state.counters["allocs max"] = sorted.back();
    state.counters["frames allocating"] =
        static_cast<double>(std::count_if(perFrame.begin(), perFrame.end(), [](double n) { return n > 0; }));
}
// The fixed 60 iterations play one second of game time and keep the sampled stretch of battle the
// same length.
BENCHMARK_TEMPLATE(BM_FrameAllocations, MergeFrame)->Unit(benchmark::kMicrosecond)->Iterations(60);
BENCHMARK_TEMPLATE(BM_FrameAllocations, RoadFrame)->Unit(benchmark::kMicrosecond)->Iterations(60);

}  // namespace

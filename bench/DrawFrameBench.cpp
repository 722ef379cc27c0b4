#include <benchmark/benchmark.h>

#include <memory>

#include "BattleFrames.h"
#include "app/Screenshot.h"
#include "engine/DrawList.h"

namespace {

using gb::bench::kFrame;
using gb::bench::MergeFrame;
using gb::bench::RoadFrame;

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

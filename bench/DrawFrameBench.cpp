#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "BattleFrames.h"
#include "app/ArtPreload.h"
#include "app/Letterbox.h"
#include "app/Screenshot.h"
#include "engine/DrawList.h"

namespace {

using gb::bench::kFrame;
using gb::bench::MergeFrame;
using gb::bench::RoadFrame;

// An offscreen software renderer of the engine's screen size (540x960), its art rasterised as the window's is at
// start-up.
std::unique_ptr<gb::Screenshot> screenshot(gb::Engine& engine) {
    const int width = static_cast<int>(engine.screenSize().x), height = static_cast<int>(engine.screenSize().y);
    auto shot = gb::Screenshot::create(width, height);
    shot->painter().preload(gb::ArtPreload::sprites(engine.resources()), 1, std::max(width, height));
    return shot;
}

// Start-up: every art file rasterised for a window of range(0) x range(1) pixels; the counters give the textures'
// count and their pixels (4 bytes each).
void BM_ArtPreload(benchmark::State& state) {
    MergeFrame frame;
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    auto shot = gb::Screenshot::create(width, height);
    const auto sprites = gb::ArtPreload::sprites(frame.engine().resources());
    const float scale = static_cast<float>(width) / frame.engine().screenSize().x;
    for (auto _ : state) shot->painter().preload(sprites, scale, std::max(width, height));
    state.counters["textures"] = static_cast<double>(shot->painter().art().textureCount());
    state.counters["texture MB"] = static_cast<double>(shot->painter().art().pixels()) * 4 / (1 << 20);
}
BENCHMARK(BM_ArtPreload)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond)->Iterations(3);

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

// Drawing the same frame again on a 540x960 software renderer, after a first drawing filled the caches (its art
// rasterised at the sizes it shows, as after a scene load).
template <class Frame>
void BM_DrawListRender(benchmark::State& state) {
    Frame frame;
    gb::DrawList list;
    frame.engine().buildDrawList(list);
    auto shot = screenshot(frame.engine());
    shot->render(frame.engine());
    const size_t warm = shot->painter().texturesCreated();
    for (auto _ : state) shot->draw(list);
    state.counters["textures per frame"] = benchmark::Counter(
        static_cast<double>(shot->painter().texturesCreated() - warm), benchmark::Counter::kAvgIterations);
    state.counters["art rasterised"] = static_cast<double>(shot->painter().rasterisedWhileDrawing());
}
BENCHMARK_TEMPLATE(BM_DrawListRender, MergeFrame)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_DrawListRender, RoadFrame)->Unit(benchmark::kMillisecond);

// Play: every frame steps the game (not timed), records and draws it as the window does, first making the
// pictures seen at a new size, so changed labels and new sizes make new textures.
template <class Frame>
void BM_DrawPlayedFrame(benchmark::State& state) {
    Frame frame;
    gb::DrawList list;
    auto shot = screenshot(frame.engine());
    shot->render(frame.engine());
    const gb::Letterbox box(frame.engine().screenSize(), frame.engine().screenSize());
    const size_t warm = shot->painter().texturesCreated();
    for (auto _ : state) {
        state.PauseTiming();
        frame.engine().step(kFrame);
        state.ResumeTiming();
        frame.engine().buildDrawList(list);
        shot->painter().prepare(list, box, gb::SdlRenderer::Sizes::Close);
        shot->draw(list);
    }
    state.counters["textures per frame"] = benchmark::Counter(
        static_cast<double>(shot->painter().texturesCreated() - warm), benchmark::Counter::kAvgIterations);
    state.counters["art rasterised"] = static_cast<double>(shot->painter().rasterisedWhileDrawing());
}
BENCHMARK_TEMPLATE(BM_DrawPlayedFrame, MergeFrame)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_DrawPlayedFrame, RoadFrame)->Unit(benchmark::kMillisecond);

}  // namespace

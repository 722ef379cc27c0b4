#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "app/GameContent.h"
#include "autoplay/AutoPlayer.h"
#include "core/DataInst.h"
#include "core/UserInfo.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/HeadlessDriver.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "merge/HomeSceneBuilder.h"
#include "merge/MergeSceneBuilder.h"

namespace {

using Clock = std::chrono::steady_clock;
using gb::bench::AllocationCounter;

// The scripted player's hour from a fresh profile, as `--autoplay 60` plays it. Each played minute (merge and road
// together) is timed and the heap in use is read at its end; the curve goes to stderr, the counters give the
// minutes the goals name. The number of enabled components at a minute's end shows how much of a minute's cost is
// the battle growing (more war cars, enemies and hit labels) and which mode the minute ended in.
void BM_SelfPlayHour(benchmark::State& state) {
    constexpr int kMinutes = 60;
    for (auto _ : state) {
        gb::Log::setEchoToStderr(false);
        gb::DataInst<gb::UserInfo>::Reset();
        gb::EngineOptions options;
        options.settings = gb::StoredSettings::inMemory();
        options.seed = 77;
        gb::Engine engine(std::move(options));
        gb::GameContent::registerAll(engine);
        engine.scenes().loadSceneNow(gb::HomeSceneBuilder::kSceneName);
        gb::HeadlessDriver driver(engine);
        gb::AutoPlayer player(driver);
        std::vector<double> seconds, megabytes;
        std::vector<std::size_t> components;
        std::vector<std::string> scenes;
        Clock::time_point minuteStart = Clock::now();
        player.setFrameShown([&] {
            if (engine.time().time() < 60.0 * static_cast<double>(seconds.size() + 1)) return true;
            const Clock::time_point now = Clock::now();
            seconds.push_back(std::chrono::duration<double>(now - minuteStart).count());
            megabytes.push_back(static_cast<double>(AllocationCounter::liveBytes()) / 1e6);
            components.push_back(engine.scenes().registry().enabledCount());
            scenes.push_back(engine.scenes().activeScene().name());
            minuteStart = now;
            return true;
        });
        player.play(kMinutes);
        for (size_t i = 0; i < seconds.size(); ++i)
            std::fprintf(stderr, "minute %zu: %.3f s, %.2f MB in use, %zu components enabled in scene %s\n", i + 1,
                         seconds[i], megabytes[i], components[i], scenes[i].c_str());
        const auto at = [](const std::vector<double>& curve, size_t minute) {
            return curve.size() >= minute ? curve[minute - 1] : 0.0;
        };
        double firstTen = 0;
        for (size_t i = 0; i < seconds.size() && i < 10; ++i) firstTen += seconds[i];
        state.counters["first 10 min s"] = firstTen;
        state.counters["min 5 s"] = at(seconds, 5);
        state.counters["min 30 s"] = at(seconds, 30);
        state.counters["min 60 s"] = at(seconds, 60);
        // The mean of the first and of the last ten minutes spent in the merge mode, whole and per enabled component
        // (a minute that costs more only because the battle holds more keeps its cost per component).
        std::vector<double> merge, mergePerComponent;
        for (size_t i = 0; i < seconds.size(); ++i)
            if (scenes[i] == gb::MergeSceneBuilder::kSceneName) {
                merge.push_back(seconds[i]);
                mergePerComponent.push_back(seconds[i] * 1e3 / static_cast<double>(std::max<size_t>(1, components[i])));
            }
        const auto mean = [](auto first, auto last) {
            return first == last ? 0.0 : std::accumulate(first, last, 0.0) / static_cast<double>(last - first);
        };
        const auto early = [&](const std::vector<double>& curve) {
            return mean(curve.begin(), curve.begin() + static_cast<long>(std::min<size_t>(10, curve.size())));
        };
        const auto late = [&](const std::vector<double>& curve) {
            return mean(curve.end() - static_cast<long>(std::min<size_t>(10, curve.size())), curve.end());
        };
        state.counters["merge min early s"] = early(merge);
        state.counters["merge min late s"] = late(merge);
        state.counters["merge ms/component early"] = early(mergePerComponent);
        state.counters["merge ms/component late"] = late(mergePerComponent);
        state.counters["MB at 5"] = at(megabytes, 5);
        state.counters["MB at 60"] = at(megabytes, 60);
        gb::DataInst<gb::UserInfo>::Reset();
    }
}
BENCHMARK(BM_SelfPlayHour)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

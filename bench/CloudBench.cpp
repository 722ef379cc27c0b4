// Leaderboard queries: the top 50 of a board and the own rank (rows above a score).
//   Embedded store: 100,000 rows, seeded here (goal: the own rank as fast as a top-50 read, about 0.1 ms).
//   Server: 1,000,000 rows (goal < 10 ms each, through HTTP). Start and seed a server first, then point the
//   benchmark at it:
//     scripts/cloud-server.sh start --fast --dir /tmp/gb-bench && scripts/cloud-server.sh seed --dir /tmp/gb-bench
//     export GB_CLOUD_URL=$(head -1 /tmp/gb-bench/urls) GB_CLOUD_CONFIG=/tmp/gb-bench/cloud.conf
//     build/bench/gb_bench --benchmark_filter=Cloud
//     scripts/cloud-server.sh stop --dir /tmp/gb-bench
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "services/CloudSettings.h"
#include "services/EmbeddedCloudBackend.h"
#include "services/HttpCloudBackend.h"

namespace {

using gb::CloudBackend;
using gb::CloudQuery;
using gb::CloudRequest;

constexpr const char* kMedianScore = "ag5000000";

const char* kEmbeddedSeed = R"(
WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM s WHERE i < 100000)
INSERT INTO "Gearbrawl" ("objectId", "createdAt", "updatedAt", "writeToken", "playername", "score", "lv",
                         "device", "adress", "province", "city")
SELECT 'seed' || i, '2024-01-01 00:00:00', '2024-01-01 00:00:00', 't' || i, 'seed' || i,
       'ag' || substr('0000000' || ((i * 7919) % 10000000), -7, 7), i % 100, 'seed' || i,
       'CN_P' || (i % 34) || '_C' || (i % 340) || '_', 'P' || (i % 34), 'C' || (i % 340)
FROM s;
ANALYZE;
)";

CloudBackend* embedded() {
    static std::unique_ptr<gb::EmbeddedCloudBackend> store = [] {
        auto s = gb::EmbeddedCloudBackend::open({}, gb::CloudSettings::schemaSql(gb::Resources::defaultRoot()), false);
        s->exec(kEmbeddedSeed);
        return s;
    }();
    return store.get();
}

// The server named by GB_CLOUD_URL with the key of GB_CLOUD_CONFIG, or null.
CloudBackend* server() {
    static std::unique_ptr<gb::HttpCloudBackend> client = []() -> std::unique_ptr<gb::HttpCloudBackend> {
        const char* url = std::getenv("GB_CLOUD_URL");
        const char* config = std::getenv("GB_CLOUD_CONFIG");
        if (!url || !config) return nullptr;
        gb::HttpCloudBackend::Options options;
        options.baseUrl = url;
        std::ifstream file(config);
        for (std::string line; std::getline(file, line);)
            if (line.rfind("app_key = ", 0) == 0) options.appKey = line.substr(10);
        options.requestId = gb::CloudSettings::launchId();
        return std::make_unique<gb::HttpCloudBackend>(options);
    }();
    return client.get();
}

CloudRequest topFifty(const char* boardKey, const char* boardValue) {
    CloudRequest request;
    request.kind = CloudRequest::Kind::Find;
    request.table = "Gearbrawl";
    if (boardKey) request.query.whereEqualTo(boardKey, boardValue);
    request.query.orderByDescending("score").setLimit(50).selectKeys({"playername", "score", "lv", "adress"});
    return request;
}

CloudRequest ownRank(const char* boardKey, const char* boardValue) {
    CloudRequest request;
    request.kind = CloudRequest::Kind::Count;
    request.table = "Gearbrawl";
    if (boardKey) request.query.whereEqualTo(boardKey, boardValue);
    request.query.whereGreaterThan("score", kMedianScore);
    return request;
}

void run(benchmark::State& state, CloudBackend* backend, const CloudRequest& request) {
    if (!backend) {
        state.SkipWithError("no server: set GB_CLOUD_URL and GB_CLOUD_CONFIG (see the top of bench/CloudBench.cpp)");
        return;
    }
    gb::Log::setLevel(gb::LogLevel::Warning);
    for (auto _ : state) {
        gb::CloudReply reply = backend->execute(request);
        if (!reply.ok()) {
            state.SkipWithError(reply.detail.c_str());
            return;
        }
        benchmark::DoNotOptimize(reply);
    }
}

// Board arguments: 0 the world, 1 province "P3", 2 city "C3".
const char* boardKey(int64_t board) {
    return board == 1 ? "province" : board == 2 ? "city" : nullptr;
}
const char* boardValue(int64_t board) {
    return board == 1 ? "P3" : board == 2 ? "C3" : nullptr;
}

void BM_CloudEmbeddedTopFifty(benchmark::State& state) {
    run(state, embedded(), topFifty(boardKey(state.range(0)), boardValue(state.range(0))));
}
void BM_CloudEmbeddedOwnRank(benchmark::State& state) {
    run(state, embedded(), ownRank(boardKey(state.range(0)), boardValue(state.range(0))));
}
void BM_CloudServerTopFifty(benchmark::State& state) {
    run(state, server(), topFifty(boardKey(state.range(0)), boardValue(state.range(0))));
}
void BM_CloudServerOwnRank(benchmark::State& state) {
    run(state, server(), ownRank(boardKey(state.range(0)), boardValue(state.range(0))));
}

BENCHMARK(BM_CloudEmbeddedTopFifty)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CloudEmbeddedOwnRank)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CloudServerTopFifty)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CloudServerOwnRank)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace

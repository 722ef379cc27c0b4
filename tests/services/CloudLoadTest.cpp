// Concurrent players on the private server, through its proxy when it has one: no update is lost or lands on
// another row, and a counter every player adds to adds up. Bounded by time: GB_CLOUD_LOAD_SECONDS (default 3)
// and GB_CLOUD_LOAD_CLIENTS (default 32); GB_CLOUD_LOAD_STOP_INSTANCE=N stops instance N halfway through (the
// proxy must carry on without an error). scripts/cloud-load.sh runs it long and wide and prints the figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <thread>

#include "engine/Resources.h"
#include "services/CloudFixture.h"
#include "services/CloudLoadPlayer.h"
#include "services/GameScore.h"

namespace gb::test {
namespace {

// With several counters, each with its own tally, an increment that lands on the wrong row shows
// up as a wrong total on both.
constexpr int kCounters = 4;

// Unset, non-numeric, zero and negative values all give the fallback, as atoi yields 0 for text
// that is not a number. With a fallback of 3, "12" gives 12 and "-3" gives 3; a fallback of 0
// means the option is off.
int setting(const char* name, int fallback) {
    const char* text = std::getenv(name);
    const int value = text ? std::atoi(text) : 0;
    return value > 0 ? value : fallback;
}

class CloudLoadTest : public CloudFixture {
protected:
    void SetUp() override { open(CloudKind::Server); }

    HttpCloudBackend::Options options(size_t instance) const {
        HttpCloudBackend::Options o;
        // A proxy takes all the traffic. Without one, players are spread over the instances by
        // remainder: with two URLs, player 5 uses the second.
        o.baseUrl = server.proxy.empty() ? server.urls.at(instance % server.urls.size()) : server.proxy;
        o.caFile = server.caFile;
        o.appKey = server.appKey;
        o.requestId = "load-" + tag();
        o.timeout = std::chrono::seconds(30);
        return o;
    }
    // For the test's own requests before and after the load; they use a backend of their own and
    // so stay out of the players' figures.
    CloudReply execute(CloudRequest request) { return HttpCloudBackend(options(0)).execute(request); }
    long long count(const CloudQuery& query) {
        CloudRequest r;
        r.kind = CloudRequest::Kind::Count;
        r.table = "Gearbrawl";
        r.query = query;
        CloudReply reply = execute(r);
        EXPECT_TRUE(reply.ok()) << reply.detail;
        return reply.count;
    }
};

TEST_F(CloudLoadTest, ConcurrentPlayersLoseNoUpdate) {
    const int seconds = setting("GB_CLOUD_LOAD_SECONDS", 3);
    const int clients = setting("GB_CLOUD_LOAD_CLIENTS", 32);
    const std::string board = "load" + tag();

    std::vector<CloudLoadPlayer::Counter> counters;
    for (int i = 0; i < kCounters; ++i) {
        CloudRequest made;
        made.kind = CloudRequest::Kind::Create;
        made.table = "Gearbrawl";
        // Counter rows get no province, so they are not counted as rows of the board further down.
        // Their device value differs from any player's, which keeps them out of findOwn().
        made.values.set(GameScore::lv, 0).set(GameScore::device, board + "-counter");
        CloudReply counterRow = execute(made);
        ASSERT_TRUE(counterRow.ok() && counterRow.row()) << counterRow.detail;
        counters.push_back({counterRow.row()->objectId(), counterRow.writeToken});
    }

    std::vector<std::unique_ptr<CloudLoadPlayer>> players;
    // All players exist before the first thread starts, because the threads hold references to the
    // elements of this vector and it must not grow under them.
    for (int i = 0; i < clients; ++i)
        players.push_back(std::make_unique<CloudLoadPlayer>(options(static_cast<size_t>(i)), board, i, counters));
    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + std::chrono::seconds(seconds);
    {
        // The jthreads join when this block ends. Only after that may the players' latencies,
        // tallies and problems be read, as they are written without a lock.
        std::vector<std::jthread> threads;
        for (auto& player : players) threads.emplace_back([&player, deadline] { player->run(deadline); });
        if (const int stopped = setting("GB_CLOUD_LOAD_STOP_INSTANCE", 0)) {
            // Half the run in milliseconds: 3 s gives 1500 ms. The players keep sending while this
            // thread sleeps and runs the command.
            std::this_thread::sleep_for(std::chrono::milliseconds(seconds * 500));
            const std::string command = "bash '" + Resources::defaultRoot().string() +
                                        "/../scripts/cloud-server.sh' stop-instance " + std::to_string(stopped) +
                                        " --dir '" + server.dir.string() + "'";
            EXPECT_EQ(std::system(command.c_str()), 0);
            std::printf("cloud load: instance %d stopped after %d s\n", stopped, seconds / 2);
        }
    }
    // Taken after the join, so it includes requests that were still under way at the deadline and
    // the rate printed below covers them all.
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::vector<double> latencies;
    int errors = 0, conflicts = 0;
    std::vector<int> increments(counters.size(), 0);
    for (auto& player : players) {
        latencies.insert(latencies.end(), player->latencies().begin(), player->latencies().end());
        errors += player->errors();
        conflicts += player->conflicts();
        for (size_t i = 0; i < counters.size(); ++i) increments[i] += player->increments()[i];
        // Comes after the figures are collected, so these extra reads count neither as latencies
        // nor as errors. A read that fails here is still reported, through problems() on the next
        // line.
        player->verify();
        for (const std::string& problem : player->problems()) ADD_FAILURE() << problem;
    }
    // The percentile below takes size() - 1, which would wrap around on an empty list.
    ASSERT_FALSE(latencies.empty());
    std::sort(latencies.begin(), latencies.end());
    // Picks an element of the sorted list, rounding the position down: with 200 latencies, p99 is
    // at 0.99 * 199 = 197.01, so index 197.
    const auto percentile = [&](double p) { return latencies[static_cast<size_t>(p * (latencies.size() - 1))]; };
    std::printf(
        "cloud load: %d clients, %.1f s, %zu requests, %.0f requests/s, p50 %.1f ms, p99 %.1f ms, "
        "max %.1f ms, %d errors, %d counter increments, %d lost races (retried)\n",
        clients, elapsed, latencies.size(), latencies.size() / elapsed, percentile(0.5), percentile(0.99),
        latencies.back(), errors, std::accumulate(increments.begin(), increments.end(), 0), conflicts);
    EXPECT_EQ(errors, 0);

    for (size_t i = 0; i < counters.size(); ++i) {
        CloudRequest read;
        read.kind = CloudRequest::Kind::Get;
        read.table = "Gearbrawl";
        read.objectId = counters[i].id;
        CloudReply total = execute(read);
        ASSERT_TRUE(total.ok() && total.row()) << total.detail;
        // The counters started at 0, so the stored value must equal the sum of the successful
        // updates. A lower value means one was overwritten, a higher one that an update took
        // effect without being reported.
        EXPECT_EQ(total.row()->getInt(GameScore::lv), increments[i]) << "every increment counted once";
    }
    // Without this, a run in which no player incremented anything would pass the loop above with
    // zeros on both sides.
    EXPECT_GT(std::accumulate(increments.begin(), increments.end(), 0), 0);

    // The own rank counts score buckets kept by triggers; a direct count (two board keys) must agree.
    EXPECT_EQ(count(CloudQuery().whereEqualTo(GameScore::province, board)), clients * CloudLoadPlayer::kRows);
    // These cut the six-digit score range into quarters, so the two counts are compared for large
    // and for small results.
    for (const char* above : {"lz000000", "lz250000", "lz500000", "lz750000"}) {
        SCOPED_TRACE(above);
        const long long ranked =
            count(CloudQuery().whereEqualTo(GameScore::province, board).whereGreaterThan(GameScore::score, above));
        // Each player row of the board has the city board + "c", so the extra condition removes no
        // row and both counts must be equal.
        const long long direct = count(CloudQuery()
                                           .whereEqualTo(GameScore::province, board)
                                           .whereEqualTo(GameScore::city, board + "c")
                                           .whereGreaterThan(GameScore::score, above));
        EXPECT_EQ(ranked, direct);
    }
}

}  // namespace
}  // namespace gb::test

// The service across a restart of its database, on a private server of its own (the shared one stays up for
// the other suites).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/Resources.h"
#include "services/CloudError.h"
#include "services/CloudFixture.h"
#include "services/HttpCloudBackend.h"
#include "services/RandomHex.h"

namespace gb::test {
namespace {

const std::string kScript = Resources::defaultRoot().string() + "/../scripts/cloud-server.sh";

// Each test gets a server directory of its own. `dir` stays empty until SetUp is past the
// availability check, and TearDown relies on that to know whether there is something to stop.
class CloudRecoveryTest : public ::testing::Test {
protected:
    void SetUp() override {
        const CloudServerInfo shared = CloudServerInfo::read();
        // Without a shared server the test is skipped on a developer's machine but fails under CI,
        // so a broken setup there cannot pass as a skip.
        if (!shared.unavailable.empty()) {
            if (std::getenv("CI")) FAIL() << "the cloud server must run under CI: " << shared.unavailable;
            GTEST_SKIP() << "PostgreSQL server unavailable: " << shared.unavailable;
        }
        std::string binary;
        std::getline(std::ifstream(shared.dir / "binary"), binary);
        // Set before the first script() call, which passes it as --dir. The random suffix keeps
        // parallel runs out of each other's directory.
        dir = std::filesystem::temp_directory_path() / ("gearbrawl-recovery-" + RandomHex::make(4));
        ASSERT_EQ(script("start --fast --instances 1 --binary '" + binary + "'"), 0);
        server = CloudServerInfo::read(dir);
        ASSERT_TRUE(server.unavailable.empty()) << server.unavailable;
    }
    // gtest calls this after a skipped or failed SetUp too. A start that failed halfway is
    // therefore still stopped.
    void TearDown() override {
        if (!dir.empty()) script("stop");
    }
    // Returns the raw status of std::system, which is 0 when the script succeeds. Only standard
    // output is discarded, so the script's error messages still reach the test log.
    int script(const std::string& arguments) const {
        return std::system(
            ("bash '" + kScript + "' " + arguments + " --dir '" + dir.string() + "' >/dev/null").c_str());
    }
    // Builds a new backend for each call, so the threads of the test share no client object.
    CloudReply execute(const CloudRequest& request) const {
        HttpCloudBackend::Options options;
        options.baseUrl = server.urls.at(0);
        options.appKey = server.appKey;
        options.requestId = "recovery";
        return HttpCloudBackend(options).execute(request);
    }
    // Every kind of request the game sends, against one row; the failures' texts.
    std::vector<std::string> everyKind(const std::string& id, const std::string& token) const {
        using Kind = CloudRequest::Kind;
        std::vector<std::string> failures;
        for (Kind kind : {Kind::Create, Kind::Get, Kind::Find, Kind::Count, Kind::Update}) {
            CloudRequest request;
            request.kind = kind;
            request.table = "Gearbrawl";
            // Create, Find and Count address the table as a whole; an id is set just for the two
            // kinds that name a row.
            if (kind == Kind::Get || kind == Kind::Update) request.objectId = id;
            request.writeToken = token;
            if (kind == Kind::Create || kind == Kind::Update) request.values.set("lv", 3);
            if (kind == Kind::Find || kind == Kind::Count) request.query.whereGreaterThan("score", "ag5");
            const CloudReply reply = execute(request);
            if (!reply.ok()) failures.push_back(std::to_string(static_cast<int>(kind)) + ": " + reply.detail);
        }
        return failures;
    }

    std::filesystem::path dir;
    CloudServerInfo server;
};

TEST_F(CloudRecoveryTest, NoRequestFailsOnceTheDatabaseIsBackAfterARestart) {
    CloudRequest create;
    create.kind = CloudRequest::Kind::Create;
    create.table = "Gearbrawl";
    create.values.set("score", "ag7");
    const CloudReply made = execute(create);
    ASSERT_TRUE(made.ok()) << made.detail;
    const std::string id = made.row()->objectId(), token = made.writeToken;

    // Several pooled connections, all cut by the restart.
    auto concurrently = [&] {
        // Sized before the threads start, and each thread assigns one element of its own, so no
        // lock is needed.
        std::vector<std::vector<std::string>> failures(8);
        std::vector<std::thread> players;
        for (auto& list : failures) players.emplace_back([&] { list = everyKind(id, token); });
        for (std::thread& player : players) player.join();
        std::vector<std::string> all;
        for (auto& list : failures) all.insert(all.end(), list.begin(), list.end());
        return all;
    };
    // A clean round before the restart shows that a later failure comes from the restart and not
    // from the requests themselves.
    const std::vector<std::string> before = concurrently();
    ASSERT_TRUE(before.empty()) << before.front();
    ASSERT_EQ(script("restart-db"), 0);
    // Each round sends 8 x 5 = 40 requests. A connection left dead in the pool may not be picked
    // in the first round, so the load is repeated.
    for (int round = 0; round < 3; ++round) {
        const std::vector<std::string> failures = concurrently();
        EXPECT_TRUE(failures.empty()) << "round " << round << ": " << failures.size() << " failed, first "
                                      << (failures.empty() ? "" : failures[0]);
    }
}

}  // namespace
}  // namespace gb::test

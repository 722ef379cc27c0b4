// The service's HTTP layer in process, over an embedded store: what it refuses, what it logs, what it reports.
#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "CloudHttpServer.h"
#include "engine/LogCapture.h"
#include "engine/Resources.h"
#include "services/CloudSettings.h"
#include "services/EmbeddedCloudBackend.h"

namespace gb::test {
namespace {

// Runs a real server on a loopback port for each test and talks to it with an HTTP client. The
// server listens on its own thread, so members it shares with the test must outlive that thread.
// stop() sees to this, and a test may call stop() and start() again to change the configuration
// while the store stays the same.
class CloudHttpServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        store = EmbeddedCloudBackend::open({}, CloudSettings::schemaSql(Resources::defaultRoot()), false);
        start(baseConfig());
    }
    void TearDown() override { stop(); }
    // Port 0 lets the system pick a free port, which bind() then returns. A burst of 2 is small
    // enough for a third quick write to go over the limit.
    static CloudServerConfig baseConfig() {
        CloudServerConfig config;
        config.appKey = "app";
        config.port = 0;
        config.threads = 2;
        config.writeRate = 1;
        config.writeBurst = 2;
        return config;
    }
    void start(const CloudServerConfig& config) {
        // The lambda reads `up` whenever the server asks about its database, so a test can take
        // the database down without a restart. `up` is atomic because the server's threads may
        // read it while the test writes it.
        server = std::make_unique<CloudHttpServer>(*store, config,
                                                   CloudHttpServer::Database{[this] { return up.load(); }, {}});
        // Binding comes before the thread starts, since the client below needs the port number.
        port = server->bind();
        ASSERT_GT(port, 0);
        thread = std::thread([this] { server->listen(); });
        client = std::make_unique<httplib::Client>("127.0.0.1", port);
        client->set_read_timeout(5, 0);
    }
    void stop() {
        // Without a server there is nothing to join, so a second call does nothing. Otherwise the
        // order matters: stop() makes listen() return, join() waits for that, and only then may
        // the server the thread was using be destroyed.
        if (!server) return;
        server->stop();
        thread.join();
        server.reset();
    }
    httplib::Result post(const std::string& client_ip = "") {
        httplib::Headers headers{{"X-App-Key", "app"}};
        if (!client_ip.empty()) headers.emplace("X-Real-IP", client_ip);
        return client->Post("/tables/Gearbrawl", headers, R"({"lv": 1})", "application/json");
    }

    LogCapture log{LogLevel::Info};
    std::unique_ptr<EmbeddedCloudBackend> store;
    std::unique_ptr<CloudHttpServer> server;
    std::thread thread;
    int port = 0;
    std::unique_ptr<httplib::Client> client;
    std::atomic<bool> up{true};
};

TEST_F(CloudHttpServerTest, WritesOverTheClientsRateAreRefusedAndReadsGoOn) {
    ASSERT_EQ(post()->status, 201);
    ASSERT_EQ(post()->status, 201);
    auto refused = post();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 429);
    EXPECT_GE(std::stoi(refused->get_header_value("Retry-After")), 1);
    EXPECT_NE(refused->body.find("too many writes"), std::string::npos);
    EXPECT_EQ(post("10.0.0.9")->status, 429) << "a forwarded address counts only behind a trusted proxy";
    auto read = client->Get("/tables/Gearbrawl?limit=5", httplib::Headers{{"X-App-Key", "app"}});
    ASSERT_TRUE(read);
    EXPECT_EQ(read->status, 200) << "reads are not limited";
}

TEST_F(CloudHttpServerTest, BehindTheProxyItsConnectionsAreNotCappedAsOneClients) {
    struct Case {
        bool trustProxy;
        int served;  // of four kept-alive connections from 127.0.0.1
    };
    for (const Case c : {Case{false, 2}, Case{true, 4}}) {
        SCOPED_TRACE(c.trustProxy ? "behind a proxy" : "facing clients");
        // SetUp has already started a server with the base configuration, so it has to go before
        // start() replaces it.
        stop();
        CloudServerConfig config = baseConfig();
        config.maxConnectionsPerClient = 2;
        config.trustProxy = c.trustProxy;
        start(config);
        // Keeps each client alive until the case ends. A destroyed client would close its
        // connection and make room under the cap of 2, and then all four could be served in either
        // case.
        std::vector<std::unique_ptr<httplib::Client>> clients;
        int served = 0;
        for (int i = 0; i < 4; ++i) {
            clients.push_back(std::make_unique<httplib::Client>("127.0.0.1", port));
            clients.back()->set_keep_alive(true);
            const auto answer = clients.back()->Get("/health");
            // A refused connection may give no response at all, so the result is tested before its
            // status is read.
            served += answer && answer->status == 200 ? 1 : 0;
        }
        EXPECT_EQ(served, c.served);
    }
}

TEST_F(CloudHttpServerTest, RequestTextInTheLogCannotStartALineOfItsOwn) {
    struct Case {
        const char* name;
        std::string target;
    };
    const Case cases[] = {
        {"encoded newline in the path", "/tables/Gearbrawl%0A[error]%20forged?limit=1"},
        {"encoded carriage return", "/tables/x%0D[error]%20forged"},
        {"terminal escape in the path", "/tables/a%1B[2Jb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(client->Get(c.target.c_str(), httplib::Headers{{"X-App-Key", "app"}}));
    }
    // Counts the lines that show the control character as visible text, such as the four
    // characters \x0a for %0A. Without this count, a log that left the requests out would pass the
    // check for raw control characters.
    int escaped = 0;
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.find_first_of("\r\n\x1b"), std::string::npos) << line;
        if (line.find("\\x0a[error] forged") != std::string::npos ||
            line.find("\\x0d[error] forged") != std::string::npos || line.find("a\\x1b[2Jb") != std::string::npos)
            ++escaped;
    }
    EXPECT_EQ(escaped, 3) << "each request is logged, escaped";
}

TEST_F(CloudHttpServerTest, HealthAndMetricsReportTheServiceAndItsDatabase) {
    ASSERT_EQ(post()->status, 201);
    ASSERT_EQ(client->Get("/tables/Gearbrawl?limit=1")->status, 401);
    auto health = client->Get("/health");
    ASSERT_TRUE(health);
    EXPECT_EQ(health->status, 200);
    up = false;
    EXPECT_EQ(client->Get("/health")->status, 503) << "the database is down";

    auto metrics = client->Get("/metrics");
    ASSERT_TRUE(metrics);
    EXPECT_EQ(metrics->status, 200);
    EXPECT_EQ(metrics->get_header_value("Content-Type").rfind("text/plain", 0), 0u);
    // Four requests came before this one: the 201 and the healthy 200 make 2xx 2, the missing key
    // makes 4xx 1, and the 503 makes 5xx 1. The request for the metrics is not yet in its own
    // figures.
    for (const char* line :
         {"gearbrawl_cloud_requests_total{code=\"2xx\"} 2", "gearbrawl_cloud_requests_total{code=\"4xx\"} 1",
          "gearbrawl_cloud_requests_total{code=\"5xx\"} 1", "gearbrawl_cloud_errors_total 1",
          "gearbrawl_cloud_request_duration_seconds_count 2",
          "# TYPE gearbrawl_cloud_request_duration_seconds histogram"})
        EXPECT_NE(metrics->body.find(line), std::string::npos) << line << "\n" << metrics->body;
}

}  // namespace
}  // namespace gb::test

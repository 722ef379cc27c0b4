/*
 * Points the HTTP cloud backend at fake servers that answer badly, late or not at all, and checks
 * the reply the caller gets. Most tests install a shared CloudService with connect(), then send
 * one request with create(), which pumps the service until the reply arrives. The connection reuse
 * test calls a backend directly instead, since it only counts requests and connections.
 */
#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "engine/Engine.h"
#include "engine/LogCapture.h"
#include "engine/StoredSettings.h"
#include "services/CloudError.h"
#include "services/CloudService.h"
#include "services/FakeHttpServer.h"
#include "services/GameScore.h"
#include "services/HttpCloudBackend.h"

namespace gb::test {
namespace {

using namespace std::chrono_literals;

class HttpFaultTest : public ::testing::Test {
protected:
    // The installed service is global state, so it is removed here, before the fixture's engine
    // and log are destroyed and before another test can reach it.
    void TearDown() override { CloudService::install(nullptr); }

    // Replaces the shared service; the same timeout goes to the backend and to the service around
    // it.
    void connect(const std::string& url, std::chrono::milliseconds timeout) {
        HttpCloudBackend::Options options;
        options.baseUrl = url;
        options.appKey = "key";
        options.requestId = "launch";
        options.timeout = timeout;
        CloudService::install(std::make_unique<CloudService>(std::make_unique<HttpCloudBackend>(options),
                                                             CloudService::Options{timeout, 2}));
    }

    // A create of a leaderboard row, pumped until its reply.
    CloudReply create() {
        std::optional<CloudReply> reply;
        CloudRequest request;
        request.kind = CloudRequest::Kind::Create;
        request.table = "Gearbrawl";
        request.values.set(GameScore::device, "d");
        CloudService::shared().submit(request, nullptr, [&](const CloudReply& r) { reply = r; });
        // Five seconds is longer than the timeouts passed to connect() here, at most 2000 ms, so a
        // client timeout has room to arrive as a reply first.
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (!reply && std::chrono::steady_clock::now() < deadline) {
            CloudService::shared().pump();
            std::this_thread::sleep_for(1ms);
        }
        // With no reply by the deadline the caller gets a failure with code -1 to compare, instead
        // of a wait without end.
        return reply.value_or(CloudReply::failure(-1));
    }

    // Declared before the engine, so it is built first and outlives it.
    LogCapture log;
    Engine engine;
};

TEST_F(HttpFaultTest, FaultyAnswersBecomeErrorReplies) {
    struct Case {
        const char* name;
        std::string response;
        int code;
        const char* message;
    };
    // The first four are well-formed HTTP with a matching Content-Length, so their faults lie in
    // the status or the body: the second body breaks off after a comma, and the third is valid
    // JSON whose id is refused. An unlisted status such as 418 comes through as the error code
    // itself. The last has the blank line that ends a head but no status line, so it counts as a
    // network failure.
    const Case cases[] = {
        {"server error", FakeHttpServer::response(500, R"({"code":500,"error":"boom"})"), CloudError::Server,
         "服务器内部错误"},
        {"malformed JSON", FakeHttpServer::response(201, R"({"objectId": "abc",)"), CloudError::BadReply,
         "服务器应答无效"},
        {"no row id", FakeHttpServer::response(201, R"({"objectId": "../etc"})"), CloudError::BadReply,
         "服务器应答无效"},
        {"unknown status", FakeHttpServer::response(418, "teapot"), 418, "异常错误"},
        {"not HTTP", "garbage\r\n\r\n", CloudError::Network, "网络连接失败"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new server for each case starts its request count at zero.
        FakeHttpServer server(c.response);
        connect(server.url(), 2000ms);
        CloudReply reply = create();
        EXPECT_EQ(reply.errorCode, c.code);
        EXPECT_EQ(reply.error, c.message);
        EXPECT_EQ(server.requests(), 1) << "nothing is retried";
    }
}

TEST_F(HttpFaultTest, AServiceThatDoesNotAnswerTimesOut) {
    // The answer would be a success, but it comes after 1500 ms while the client waits only 200
    // ms.
    FakeHttpServer server(FakeHttpServer::response(201, R"({"objectId":"abc","writeToken":"t"})"), 1500ms);
    connect(server.url(), 200ms);
    // Stored beforehand to show that a create that timed out leaves the saved row id alone.
    engine.settings().setString("NIMBOOBJECTID", "kept");
    const auto start = std::chrono::steady_clock::now();
    CloudReply reply = create();
    EXPECT_EQ(reply.errorCode, CloudError::Timeout);
    EXPECT_EQ(reply.error, "请求超时");
    // The 1000 ms bound lies between the 200 ms timeout and the 1500 ms answer, so it tells which
    // of them ended the wait.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1000ms) << "the timeout, not the answer, ended the wait";
    EXPECT_EQ(CloudService::shared().pending(), 0u);
    EXPECT_EQ(engine.settings().getString("NIMBOOBJECTID"), "kept");
    EXPECT_FALSE(engine.settings().hasKey(CloudService::tokenKey("abc")));
}

TEST_F(HttpFaultTest, CallsReuseAKeptAliveConnection) {
    const std::string created = R"({"objectId":"row1","createdAt":"2024-05-01 12:00:00","writeToken":"t"})";
    struct Case {
        const char* name;
        std::string response;
        int connections;  // for five calls one after another
    };
    std::string kept = FakeHttpServer::response(201, created);
    // response() always writes "Connection: close", so the header is swapped in the finished text;
    // Content-Length counts only the body and stays right.
    kept.replace(kept.find("Connection: close"), std::string("Connection: close").size(), "Connection: keep-alive");
    const Case cases[] = {{"kept alive", kept, 1}, {"closed by the server", FakeHttpServer::response(201, created), 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeHttpServer server(c.response);
        HttpCloudBackend::Options options;
        options.baseUrl = server.url();
        options.appKey = "key";
        // One backend makes all five calls, as the connection to be reused has to outlast a single
        // call.
        HttpCloudBackend backend(options);
        CloudRequest request;
        request.kind = CloudRequest::Kind::Create;
        request.table = "Gearbrawl";
        request.values.set(GameScore::device, "d");
        for (int i = 0; i < 5; ++i) EXPECT_TRUE(backend.execute(request).ok());
        EXPECT_EQ(server.requests(), 5);
        EXPECT_EQ(server.connections(), c.connections);
    }
}

TEST_F(HttpFaultTest, NoServerIsANetworkError) {
    int port;
    {
        // Lives only for this block: it obtains a port from the system and gives it up again, so
        // that nothing should be listening there when the client connects.
        FakeHttpServer closed(FakeHttpServer::response(200, "{}"));
        // The last colon is the one before the port; the first belongs to "http:".
        port = std::stoi(closed.url().substr(closed.url().rfind(':') + 1));
    }
    connect("http://127.0.0.1:" + std::to_string(port), 2000ms);
    EXPECT_EQ(create().error, "网络连接失败");
}

}  // namespace
}  // namespace gb::test

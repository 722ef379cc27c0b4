/*
 * Runs a real HttpServer and talks to it over loopback TCP, checking body limits, deadlines,
 * keep-alive, pipelining, shutdown and connection limits. A test calls start(), which binds a port
 * and runs the server on its own thread, then opens RawClient sockets that send hand-written bytes
 * and read the raw answers. The handler counts its calls in `handled`, which tells a request the
 * server refused from one that reached the handler. TearDown stops the server before it joins the
 * thread.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "HttpServer.h"

namespace gb::test {
namespace {

using namespace std::chrono_literals;

// A TCP connection to the server under test, byte by byte as a client would send them.
class RawClient {
public:
    explicit RawClient(int port) : mFd(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        mConnected = ::connect(mFd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawClient() { ::close(mFd); }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool connected() const { return mConnected; }
    // Whether every byte went out (false once the server closed).
    bool send(const std::string& bytes) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error return; without it
        // SIGPIPE would end the whole test process.
        return ::send(mFd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }
    // What arrives within the wait, until `until` is in it or the server closes.
    std::string receive(std::chrono::milliseconds wait, const std::string& until = "\r\n\r\n") {
        std::string got;
        const auto deadline = std::chrono::steady_clock::now() + wait;
        while (got.find(until) == std::string::npos && std::chrono::steady_clock::now() < deadline) {
            // The time left is worked out anew for each read, so bytes trickling in don't restart
            // the wait: with 1.5 s left, tv_sec is 1 and tv_usec 500000.
            const auto left =
                std::chrono::duration_cast<std::chrono::microseconds>(deadline - std::chrono::steady_clock::now());
            timeval timeout{static_cast<time_t>(left.count() / 1000000),
                            static_cast<suseconds_t>(left.count() % 1000000)};
            setsockopt(mFd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
            char buffer[4096];
            const ssize_t n = recv(mFd, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            got.append(buffer, static_cast<size_t>(n));
        }
        return got;
    }
    // Whether the server closed the connection within the wait.
    bool closedWithin(std::chrono::milliseconds wait) {
        const auto deadline = std::chrono::steady_clock::now() + wait;
        while (std::chrono::steady_clock::now() < deadline) {
            timeval timeout{0, 50000};
            setsockopt(mFd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
            char buffer[4096];
            const ssize_t n = recv(mFd, buffer, sizeof buffer, 0);
            // Data still arriving is read and dropped, and a 50 ms read timeout only means trying
            // again; end of stream or another error, such as a reset, counts as closed.
            if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) return true;
        }
        return false;
    }

private:
    int mFd;
    bool mConnected = false;
};

const std::string kGet = "GET /echo HTTP/1.1\r\nHost: x\r\n\r\n";

// A server on a free port with two workers and short deadlines; the handler answers the body back.
class HttpServerTest : public ::testing::Test {
protected:
    void start(HttpServer::Options options) {
        server = std::make_unique<HttpServer>(
            options,
            [this](const HttpRequest& request, const std::string&) {
                ++handled;
                HttpResponse response;
                response.body = "echo:" + request.body;
                return response;
            },
            nullptr, nullptr);
        // Port 0 lets the system pick a free port; bind returns it before the thread starts, so
        // clients know where to connect.
        port = server->bind("127.0.0.1", 0);
        ASSERT_GT(port, 0);
        thread = std::thread([this] { server->run(); });
    }
    static HttpServer::Options shortDeadlines() {
        HttpServer::Options options;
        options.threads = 2;
        options.headerTimeout = 300ms;
        options.bodyTimeout = 300ms;
        options.idleTimeout = 2000ms;
        options.limits.maxBody = 1024;
        return options;
    }
    void TearDown() override {
        // A test that has shut the server down itself resets the pointer; joining the thread a
        // second time would throw.
        if (!server) return;
        server->stop();
        thread.join();
    }

    std::unique_ptr<HttpServer> server;
    std::thread thread;
    int port = 0;
    std::atomic<int> handled{0};
};

TEST_F(HttpServerTest, AChunkedBodyOverTheLimitIsRefusedWhileItIsSent) {
    start(shortDeadlines());
    RawClient client(port);
    ASSERT_TRUE(client.connected());
    ASSERT_TRUE(client.send("POST /echo HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n"));
    // Up to 8 MB in 4 KiB chunks; the server refuses after the first kilobyte and stops reading.
    const std::string chunk = "1000\r\n" + std::string(4096, 'a') + "\r\n";
    // Hex 1000 is 4096, so 2048 chunks make 8 MiB. The condition does the sending, and the loop
    // ends at the first send that fails.
    for (int i = 0; i < 2048 && client.send(chunk); ++i) {
    }
    const std::string answer = client.receive(2s);
    EXPECT_EQ(answer.rfind("HTTP/1.1 413", 0), 0u) << answer.substr(0, 200);
    EXPECT_NE(answer.find("larger than 1024 bytes"), std::string::npos);
    EXPECT_EQ(handled, 0) << "the handler never saw the body";

    RawClient next(port);
    ASSERT_TRUE(next.send(kGet));
    EXPECT_NE(next.receive(2s, "echo:").find("200 OK"), std::string::npos) << "the server still serves";
}

TEST_F(HttpServerTest, SlowAndIdleClientsHoldNoWorkerAndAreCutOffAtTheirDeadline) {
    start(shortDeadlines());
    // Far more stalled connections than workers: some send half a header, some half a body, some nothing.
    std::vector<std::unique_ptr<RawClient>> slow;
    // Ten connections of each kind: i % 3 is 0 for an unfinished header, 1 for 4 of 10 body bytes,
    // 2 for silence.
    for (int i = 0; i < 30; ++i) {
        slow.push_back(std::make_unique<RawClient>(port));
        if (i % 3 == 0) slow.back()->send("GET /echo HTTP/1.1\r\nHost: x\r\nX-Slow: ");
        if (i % 3 == 1) slow.back()->send("POST /echo HTTP/1.1\r\nContent-Length: 10\r\n\r\nhalf");
    }
    RawClient normal(port);
    ASSERT_TRUE(normal.send(kGet));
    // The wait is shorter than the 300 ms deadlines: if stalled clients held both workers, this
    // answer would come too late.
    const std::string answer = normal.receive(250ms, "echo:");
    EXPECT_NE(answer.find("200 OK"), std::string::npos) << "served before any stalled client timed out";

    // The deadlines run side by side, so checking in turn works: a 408 already sent waits in its
    // socket until it is read.
    for (size_t i = 0; i < slow.size(); ++i) {
        SCOPED_TRACE("stalled connection " + std::to_string(i));
        if (i % 3 == 2) {
            EXPECT_TRUE(slow[i]->closedWithin(2s)) << "a silent connection is closed";
        } else {
            EXPECT_EQ(slow[i]->receive(2s).rfind("HTTP/1.1 408", 0), 0u) << "a stalled request gets 408";
        }
    }
    EXPECT_EQ(handled, 1);
}

TEST_F(HttpServerTest, ManyKeptAliveConnectionsAreServedByTwoWorkers) {
    start(shortDeadlines());
    std::vector<std::unique_ptr<RawClient>> clients;
    for (int i = 0; i < 200; ++i) clients.push_back(std::make_unique<RawClient>(port));
    for (int round = 0; round < 3; ++round) {
        // All 200 requests go out before any answer is read, so two workers face them together;
        // the next round reuses the same sockets, which fails if the server closed one.
        for (auto& client : clients) ASSERT_TRUE(client->send(kGet));
        for (size_t i = 0; i < clients.size(); ++i)
            ASSERT_NE(clients[i]->receive(2s, "echo:").find("200 OK"), std::string::npos)
                << "round " << round << ", connection " << i;
    }
    EXPECT_EQ(handled, 600);
}

TEST_F(HttpServerTest, PipelinedRequestsAreAnsweredInOrder) {
    start(shortDeadlines());
    RawClient client(port);
    // Three requests in one write: Content-Length 3 ends the first body after "one", and the bytes
    // behind it must be kept as the start of the next request.
    ASSERT_TRUE(client.send("POST /echo HTTP/1.1\r\nContent-Length: 3\r\n\r\none" + kGet +
                            "POST /echo HTTP/1.1\r\nContent-Length: 5\r\nConnection: close\r\n\r\nthree"));
    const std::string answers = client.receive(2s, "echo:three");
    const size_t one = answers.find("echo:one");
    // Finds the second answer, whose body is empty. Were it missing, this would land on
    // "echo:three" and `two < three` would fail; were the first missing, `one` would be npos, the
    // largest size_t, and `one < two` would fail.
    const size_t two = answers.find("echo:", one + 1);
    const size_t three = answers.find("echo:three");
    ASSERT_NE(three, std::string::npos) << answers;
    EXPECT_LT(one, two);
    EXPECT_LT(two, three);
    EXPECT_NE(answers.find("Connection: close"), std::string::npos);
    EXPECT_TRUE(client.closedWithin(2s));
}

TEST_F(HttpServerTest, AStoppingServerStillAnswersARequestOnAnIdleConnectionAndThenCloses) {
    start(shortDeadlines());
    RawClient kept(port);
    ASSERT_TRUE(kept.send(kGet));
    ASSERT_NE(kept.receive(2s, "echo:").find("200"), std::string::npos);
    // stop() gets a thread of its own so the test can send on the kept connection while the server
    // is stopping.
    std::thread stopping([this] { server->stop(); });
    std::this_thread::sleep_for(50ms);  // a proxy sends on its idle connection as the server stops
    EXPECT_FALSE(RawClient(port).connected()) << "no new connections";
    ASSERT_TRUE(kept.send(kGet));
    const std::string answer = kept.receive(2s, "echo:");
    EXPECT_NE(answer.find("HTTP/1.1 200"), std::string::npos) << answer;
    EXPECT_NE(answer.find("Connection: close"), std::string::npos);
    EXPECT_TRUE(kept.closedWithin(2s));
    stopping.join();
    // run() must have returned before the server is destroyed; the reset then tells TearDown that
    // nothing is left to stop.
    thread.join();
    server.reset();
}

TEST_F(HttpServerTest, ConnectionsOverTheLimitsAreRefusedAtOnce) {
    struct Case {
        const char* name;
        size_t total;
        size_t perClient;
        const char* status;
    };
    // Three connections are held in each case, which fills the limit of 3 while the other limit,
    // 100, stays out of reach.
    const Case cases[] = {{"per client", 100, 3, "HTTP/1.1 429"}, {"in all", 3, 100, "HTTP/1.1 503"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HttpServer::Options options = shortDeadlines();
        options.maxConnections = c.total;
        options.maxConnectionsPerClient = c.perClient;
        // `over` sends nothing; with 5 s for the header, an answer within 2 s must come from the
        // connection limit.
        options.headerTimeout = 5s;
        start(options);
        std::vector<std::unique_ptr<RawClient>> held;
        for (int i = 0; i < 3; ++i) {
            held.push_back(std::make_unique<RawClient>(port));
            ASSERT_TRUE(held.back()->send(kGet));
            ASSERT_NE(held.back()->receive(2s, "echo:").find("200 OK"), std::string::npos);
        }
        RawClient over(port);
        EXPECT_EQ(over.receive(2s).rfind(c.status, 0), 0u);
        held.pop_back();
        std::this_thread::sleep_for(200ms);  // the server notices the closed connection
        RawClient again(port);
        ASSERT_TRUE(again.send(kGet));
        EXPECT_NE(again.receive(2s, "echo:").find("200 OK"), std::string::npos) << "a freed place is taken again";
        // The next pass starts a new server in the same members, and assigning to a std::thread
        // that is still joinable ends the program.
        TearDown();
        server.reset();
    }
}

}  // namespace
}  // namespace gb::test

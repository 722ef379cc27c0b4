#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "HttpRequest.h"
#include "HttpRequestParser.h"
#include "HttpResponse.h"

namespace gb {

// An HTTP/1.1 server: one thread waits on every connection (epoll) and reads and writes them, a few workers run
// the handler on complete requests. An open connection costs a socket and a buffer, never a thread, so idle and
// slow clients cannot hold the workers. Limits: connections in all and per client address (refused at once
// with 503 and 429), a deadline for the headers and one for the body of each request (408), an idle time for
// kept-alive connections, and the parser's limits on the request's parts. A refusal answers and closes that
// connection only.
class HttpServer {
public:
    struct Options {
        int threads = 4;
        size_t maxConnections = 10000;
        size_t maxConnectionsPerClient = 1000;
        std::chrono::milliseconds headerTimeout{5000};  // from the request's first byte (a new connection's start)
        std::chrono::milliseconds bodyTimeout{10000};   // from the end of the headers
        std::chrono::milliseconds idleTimeout{30000};   // between requests on a kept-alive connection
        std::chrono::milliseconds writeTimeout{10000};  // to send an answer
        HttpRequestParser::Limits limits;
    };
    // The answer to a complete request (on a worker). client: the peer's address.
    using Handler = std::function<HttpResponse(const HttpRequest& request, const std::string& client)>;
    // A refusal decided from the headers, before the body is read (on the connection thread; keep it cheap).
    using Screen = std::function<std::optional<HttpResponse>(const HttpRequest& request, const std::string& client)>;
    // Called once per answer sent; request.method is empty for a refusal before a request line was read.
    using Logger = std::function<void(const HttpRequest& request, const HttpResponse& response)>;

    HttpServer(Options options, Handler handler, Screen screen, Logger logger);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Binds host:port (0: any free one); the bound port, or -1.
    int bind(const std::string& host, int port);
    // Serves until stop(); false when it could not start.
    bool run();
    // From any thread (also before run()). Stops taking connections, answers what still arrives on open ones for
    // half a second with "Connection: close", and ends once the requests under way are answered (at most two
    // seconds); the idle connections close as it ends.
    void stop();

private:
    struct Connection;
    struct Job {
        uint64_t serial;
        HttpRequest request;
        std::string client;
    };
    struct Done {
        uint64_t serial;
        HttpResponse response;
    };
    using Clock = std::chrono::steady_clock;

    void accept();
    void refuseAtOnce(int fd, int status, const std::string& reason);
    void onEvent(Connection& connection, uint32_t events);
    void readFrom(Connection& connection);
    void process(Connection& connection);
    // Hands a complete request to the workers.
    void dispatch(Connection& connection);
    // log: the answer is logged here (a worker logs the answers it made).
    void respond(Connection& connection, HttpResponse response, bool log);
    void flush(Connection& connection);
    void finished(Connection& connection);
    void close(Connection& connection);
    void watch(Connection& connection, uint32_t events);
    void expire();
    // Closes the listener; when draining ends.
    Clock::time_point beginDrain();
    // Whether a connection is in the middle of a request.
    bool busy() const;
    void collect();
    void work();

    Options mOptions;
    Handler mHandler;
    Screen mScreen;
    Logger mLogger;
    int mListener = -1;
    int mEpoll = -1;
    int mWake = -1;  // eventfd: answers are ready, or stop
    std::atomic<bool> mStopping{false};
    uint64_t mNextSerial = 1;
    std::unordered_map<int, std::unique_ptr<Connection>> mConnections;
    std::unordered_map<uint64_t, int> mHandling;  // serial of a request with the workers -> its socket
    std::unordered_map<std::string, size_t> mPerClient;

    std::mutex mMutex;
    std::condition_variable mWork;
    std::deque<Job> mJobs;
    bool mWorkersStop = false;
    std::vector<Done> mDone;
    std::vector<std::thread> mWorkers;
};

}  // namespace gb

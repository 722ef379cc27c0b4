#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace gb {

// A small web time service on 127.0.0.1 for local play and tests: answers the time request with "t=" and the
// milliseconds since 1970-01-01 00:00 UTC of the system clock, or with whatever the given answer returns.
class LocalTimeServer {
public:
    // The status and body of one answer.
    using Answer = std::function<std::pair<int, std::string>()>;

    explicit LocalTimeServer(Answer answer = {});
    ~LocalTimeServer();
    LocalTimeServer(const LocalTimeServer&) = delete;
    LocalTimeServer& operator=(const LocalTimeServer&) = delete;

    // "http://127.0.0.1:port"; empty when the server could not start.
    std::string url() const;
    int requests() const { return mRequests; }

    static std::string CurrentTimeAnswer();

private:
    std::unique_ptr<httplib::Server> mServer;
    std::thread mThread;
    int mPort = -1;
    std::atomic<int> mRequests{0};
};

}  // namespace gb

#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace gb::test {

// A one-connection-at-a-time HTTP server on 127.0.0.1 that answers every request with a canned response,
// after a delay (a delay past the client's timeout plays a service that does not answer). Counts requests.
class FakeHttpServer {
public:
    FakeHttpServer(std::string response, std::chrono::milliseconds delay = {});
    ~FakeHttpServer();
    FakeHttpServer(const FakeHttpServer&) = delete;
    FakeHttpServer& operator=(const FakeHttpServer&) = delete;

    std::string url() const { return "http://127.0.0.1:" + std::to_string(mPort); }
    int requests() const { return mRequests; }

    // A full HTTP response with the status and body.
    static std::string response(int status, const std::string& body);

private:
    void serve();
    void answer(int connection);

    std::string mResponse;
    std::chrono::milliseconds mDelay;
    int mListener = -1;
    int mPort = 0;
    std::atomic<bool> mStopping{false};
    std::atomic<int> mRequests{0};
    std::thread mThread;
};

}  // namespace gb::test

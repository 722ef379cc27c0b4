#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace gb::test {

// An HTTP server on 127.0.0.1 that answers every request with a canned response after a delay, or with what a
// responder makes of the request's first line ("GET /path?query HTTP/1.1"). A delay past the client's timeout
// plays a service that does not answer; each connection is served on its own thread, so a slow answer holds up
// no other, and serves further requests while its answers do not say "Connection: close". Counts the requests
// and the connections. Header-only, so the test folders that script services share it.
class FakeHttpServer {
public:
    struct Answer {
        std::string response;
        std::chrono::milliseconds delay{0};
    };
    using Responder = std::function<Answer(const std::string& requestLine)>;

    explicit FakeHttpServer(std::string response, std::chrono::milliseconds delay = {})
        : FakeHttpServer([answer = Answer{std::move(response), delay}](const std::string&) { return answer; }) {}
    explicit FakeHttpServer(Responder responder) : mResponder(std::move(responder)) {
        mListener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        bind(mListener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(mListener, 8);
        socklen_t length = sizeof address;
        getsockname(mListener, reinterpret_cast<sockaddr*>(&address), &length);
        mPort = ntohs(address.sin_port);
        mThread = std::thread([this] { serve(); });
    }
    ~FakeHttpServer() {
        mStopping = true;
        mThread.join();
        for (std::thread& connection : mConnections) connection.join();
        close(mListener);
    }
    FakeHttpServer(const FakeHttpServer&) = delete;
    FakeHttpServer& operator=(const FakeHttpServer&) = delete;

    std::string url() const { return "http://127.0.0.1:" + std::to_string(mPort); }
    int requests() const { return mRequests; }
    int connections() const { return mAccepted; }

    // A full HTTP response with the status and body.
    static std::string response(int status, const std::string& body) {
        return "HTTP/1.1 " + std::to_string(status) +
               " Status\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\nConnection: close\r\n\r\n" + body;
    }

private:
    void serve() {
        while (!mStopping) {
            pollfd waiting{mListener, POLLIN, 0};
            if (poll(&waiting, 1, 20) <= 0) continue;
            const int connection = accept(mListener, nullptr, nullptr);
            if (connection < 0) continue;
            ++mAccepted;
            mConnections.emplace_back([this, connection] {
                while (answer(connection)) {
                }
                close(connection);
            });
        }
    }

    // Reads until the head and the body its Content-Length announces are in; false when the client left.
    bool readRequest(int connection, std::string& request) {
        char buffer[4096];
        for (;;) {
            const size_t head = request.find("\r\n\r\n");
            if (head != std::string::npos && request.size() >= head + 4 + contentLength(request.substr(0, head)))
                return true;
            pollfd readable{connection, POLLIN, 0};
            if (mStopping || poll(&readable, 1, 20) < 0) return false;
            if (!(readable.revents & POLLIN)) continue;
            const ssize_t got = read(connection, buffer, sizeof buffer);
            if (got <= 0) return false;
            request.append(buffer, static_cast<size_t>(got));
        }
    }
    static size_t contentLength(const std::string& head) {
        for (const char* name : {"Content-Length: ", "content-length: "}) {
            const size_t at = head.find(name);
            if (at != std::string::npos) return std::stoul(head.substr(at + std::char_traits<char>::length(name)));
        }
        return 0;
    }

    // One request and its answer; whether the connection stays open for the next.
    bool answer(int connection) {
        std::string request;
        if (!readRequest(connection, request)) return false;
        ++mRequests;
        const Answer reply = mResponder(request.substr(0, request.find("\r\n")));
        const auto until = std::chrono::steady_clock::now() + reply.delay;
        while (!mStopping && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (mStopping) return false;
        (void)!write(connection, reply.response.data(), reply.response.size());
        return reply.response.find("Connection: close") == std::string::npos && !reply.response.empty();
    }

    Responder mResponder;
    int mListener = -1;
    int mPort = 0;
    std::atomic<bool> mStopping{false};
    std::atomic<int> mRequests{0};
    std::atomic<int> mAccepted{0};
    std::thread mThread;
    std::vector<std::thread> mConnections;  // the accepting thread's only
};

}  // namespace gb::test

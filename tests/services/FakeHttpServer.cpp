/*
 * Plays an HTTP service on a loopback socket from one background thread. The thread accepts a
 * connection, reads the request head, waits out the delay, writes the canned response and closes,
 * so connections are served one after another. The stopping flag is shared with the destructor,
 * and the waiting loops check it so that the join ends soon.
 */
#include "services/FakeHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace gb::test {

FakeHttpServer::FakeHttpServer(std::string response, std::chrono::milliseconds delay)
    : mResponse(std::move(response)), mDelay(delay) {
    mListener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which getsockname reads back once bind has chosen
    // it.
    address.sin_port = 0;
    bind(mListener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(mListener, 8);
    socklen_t length = sizeof address;
    getsockname(mListener, reinterpret_cast<sockaddr*>(&address), &length);
    mPort = ntohs(address.sin_port);
    // Started last, as the thread polls the listener at once.
    mThread = std::thread([this] { serve(); });
}

FakeHttpServer::~FakeHttpServer() {
    mStopping = true;
    // Joined before the close, because the thread uses the listener until it ends.
    mThread.join();
    close(mListener);
}

std::string FakeHttpServer::response(int status, const std::string& body) {
    return "HTTP/1.1 " + std::to_string(status) +
           " Status\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

void FakeHttpServer::serve() {
    while (!mStopping) {
        pollfd waiting{mListener, POLLIN, 0};
        // The 20 ms limit bounds how long a stop goes unnoticed while no client connects.
        if (poll(&waiting, 1, 20) <= 0) continue;
        const int connection = accept(mListener, nullptr, nullptr);
        if (connection < 0) continue;
        answer(connection);
        close(connection);
    }
}

void FakeHttpServer::answer(int connection) {
    std::string request;
    char buffer[4096];
    // The head may arrive in several reads; the blank line ends it, and a body is not waited for.
    while (request.find("\r\n\r\n") == std::string::npos) {
        pollfd readable{connection, POLLIN, 0};
        if (mStopping || poll(&readable, 1, 20) < 0) return;
        if (!(readable.revents & POLLIN)) continue;
        const ssize_t got = read(connection, buffer, sizeof buffer);
        if (got <= 0) return;
        request.append(buffer, static_cast<size_t>(got));
    }
    // Counted before the delay, so a request whose client gives up waiting still counts.
    ++mRequests;
    const auto until = std::chrono::steady_clock::now() + mDelay;
    while (!mStopping && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (!mStopping) (void)!write(connection, mResponse.data(), mResponse.size());
}

}  // namespace gb::test

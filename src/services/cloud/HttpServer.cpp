/*
 * Serves HTTP with one epoll loop for the sockets and a pool of worker threads for the handler.
 * run() reads and parses connections without blocking; a complete request goes into mJobs, a
 * worker runs the handler and puts the answer into mDone, and a write to the eventfd mWake brings
 * the loop back to send it. mMutex guards the two queues and the workers' stop flag, while
 * connections belong to the loop's thread alone. bind() must succeed before run(), and stop()
 * makes run() drain and return.
 */
#include "HttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace gb {
namespace {

constexpr size_t kReadChunk = 16384;
constexpr size_t kMaxBuffered = 65536;       // unparsed bytes held for one connection
constexpr size_t kMaxDrained = 1024 * 1024;  // bytes read and dropped after a refusal, before closing
constexpr auto kDrainTime = std::chrono::seconds(2);
// The longest sleep of epoll_wait and the spacing of expire(), so a deadline may be noticed about
// this much late.
constexpr auto kTick = std::chrono::milliseconds(100);
// How long a stopping server still answers requests arriving on idle kept-alive connections (with
// "Connection: close"): closing them at once races with a proxy that has just sent a request on one.
constexpr auto kIdleGrace = std::chrono::milliseconds(500);

// close is set because a refused request may have unread bytes behind it, which must not be parsed
// as a new request.
HttpResponse refusal(int status, const std::string& reason) {
    HttpResponse response;
    response.status = status;
    response.body = nlohmann::json{{"code", status}, {"error", reason}}.dump();
    response.close = true;
    return response;
}

// The port is left out, so all connections from one address share one count in mPerClient. Another
// address family gives an empty name.
std::string peerOf(const sockaddr_storage& address) {
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET)
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(address).sin_addr, text, sizeof text);
    else if (address.ss_family == AF_INET6)
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(address).sin6_addr, text, sizeof text);
    return text;
}

}  // namespace

// One socket and its progress. Phases go from Reading to Handling to Writing, then back to Reading
// on a kept connection or to Draining before a close; a refusal goes from Reading straight to
// Writing. Workers get a Job with the request moved out, not this object, so no lock covers its
// fields.
struct HttpServer::Connection {
    enum class Phase { Reading, Handling, Writing, Draining };

    Connection(int socket, std::string peer, const HttpRequestParser::Limits& limits)
        : fd(socket), client(std::move(peer)), parser(limits) {}

    int fd;
    std::string client;
    HttpRequestParser parser;
    Phase phase = Phase::Reading;
    uint64_t serial = 0;  // of the request with the workers
    std::string in;
    std::string out;
    size_t sent = 0;
    size_t drained = 0;
    bool keepAlive = true;
    bool peerClosed = false;
    bool requestStarted = true;  // a new connection's wait counts as the headers' time
    uint32_t watched = 0;
    // What it limits depends on the phase: headers, body, idling, writing or draining. It is
    // ignored while Handling.
    Clock::time_point deadline;
};

HttpServer::HttpServer(Options options, Handler handler, Screen screen, Logger logger)
    : mOptions(std::move(options)),
      mHandler(std::move(handler)),
      mScreen(std::move(screen)),
      mLogger(std::move(logger)) {
    mWake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
}

HttpServer::~HttpServer() {
    for (auto& [fd, connection] : mConnections) ::close(fd);
    if (mListener >= 0) ::close(mListener);
    if (mEpoll >= 0) ::close(mEpoll);
    if (mWake >= 0) ::close(mWake);
}

// Returns the port really bound, or -1. With port 0 the kernel picks one, and getsockname reads it
// back. host must be a numeric IPv4 address, as inet_pton resolves no names.
int HttpServer::bind(const std::string& host, int port) {
    mListener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (mListener < 0) return -1;
    const int yes = 1;
    setsockopt(mListener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1 ||
        ::bind(mListener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(mListener, 4096) != 0) {
        ::close(mListener);
        mListener = -1;
        return -1;
    }
    socklen_t size = sizeof address;
    getsockname(mListener, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

void HttpServer::stop() {
    // The flag comes first, so that the loop finds it set when the write wakes it.
    mStopping = true;
    const uint64_t one = 1;
    if (write(mWake, &one, sizeof one) < 0) Log::warning("http: cannot wake the server to stop");
}

bool HttpServer::run() {
    if (mListener < 0 || mWake < 0) return false;
    mEpoll = epoll_create1(EPOLL_CLOEXEC);
    if (mEpoll < 0) return false;
    for (int fd : {mListener, mWake}) {
        epoll_event event{};
        event.events = EPOLLIN;
        event.data.fd = fd;
        epoll_ctl(mEpoll, EPOLL_CTL_ADD, fd, &event);
    }
    for (int i = 0; i < mOptions.threads; ++i) mWorkers.emplace_back([this] { work(); });
    std::vector<epoll_event> events(256);
    auto nextTick = Clock::now() + kTick;
    std::optional<Clock::time_point> drainEnd;
    Clock::time_point idleEnd;
    // Before stop() drainEnd is empty and the loop goes on. Afterwards it lasts about 2 seconds at
    // most, and ends sooner once nothing is busy and either no connection is left or the 500 ms
    // grace is over: a lone idle connection holds it for 500 ms, a request still with a worker for
    // up to the full 2 seconds.
    while (!drainEnd || (Clock::now() < *drainEnd && (busy() || (!mConnections.empty() && Clock::now() < idleEnd)))) {
        const int ready =
            epoll_wait(mEpoll, events.data(), static_cast<int>(events.size()), static_cast<int>(kTick.count()));
        for (int i = 0; i < ready; ++i) {
            // Connections are looked up by descriptor, since collect() earlier in the same batch
            // may have closed the one this event is for.
            const int fd = events[i].data.fd;
            if (fd == mListener) {
                accept();
            } else if (fd == mWake) {
                collect();
            } else if (auto it = mConnections.find(fd); it != mConnections.end()) {
                onEvent(*it->second, events[i].events);
            }
        }
        // Checked by the clock and not by an epoll timeout, so steady traffic cannot hold expiry
        // back.
        if (Clock::now() >= nextTick) {
            expire();
            nextTick = Clock::now() + kTick;
        }
        if (mStopping && !drainEnd) {
            drainEnd = beginDrain();
            idleEnd = Clock::now() + kIdleGrace;
        }
    }
    {
        std::lock_guard lock(mMutex);
        // Jobs not yet begun are dropped. A handler already running is waited for by join, but its
        // answer is no longer sent.
        mJobs.clear();
        mWorkersStop = true;
    }
    mWork.notify_all();
    for (std::thread& worker : mWorkers) worker.join();
    mWorkers.clear();
    return true;
}

HttpServer::Clock::time_point HttpServer::beginDrain() {
    epoll_ctl(mEpoll, EPOLL_CTL_DEL, mListener, nullptr);
    ::close(mListener);
    mListener = -1;
    return Clock::now() + kDrainTime;
}

// Tells whether a stopping server still has work to wait for. A draining connection counts too,
// because its parser is reset only when the connection is kept.
bool HttpServer::busy() const {
    for (const auto& [fd, connection] : mConnections)
        if (connection->phase == Connection::Phase::Handling || connection->phase == Connection::Phase::Writing ||
            connection->parser.started())
            return true;
    return false;
}

void HttpServer::accept() {
    for (;;) {
        sockaddr_storage address{};
        socklen_t size = sizeof address;
        const int fd = accept4(mListener, reinterpret_cast<sockaddr*>(&address), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EMFILE || errno == ENFILE) Log::warning("http: out of file descriptors; new connections wait");
            return;
        }
        const std::string client = peerOf(address);
        if (mConnections.size() >= mOptions.maxConnections) {
            refuseAtOnce(fd, 503, "the server holds too many connections");
            continue;
        }
        if (mPerClient[client] >= mOptions.maxConnectionsPerClient) {
            refuseAtOnce(fd, 429, "too many connections from this client");
            continue;
        }
        const int yes = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        // Paired with the decrement in close(); refused connections never get here and are not
        // counted.
        ++mPerClient[client];
        auto connection = std::make_unique<Connection>(fd, client, mOptions.limits);
        connection->deadline = Clock::now() + mOptions.headerTimeout;
        Connection& added = *connection;
        mConnections.emplace(fd, std::move(connection));
        epoll_event event{};
        event.events = EPOLLIN;
        event.data.fd = fd;
        epoll_ctl(mEpoll, EPOLL_CTL_ADD, fd, &event);
        added.watched = EPOLLIN;
    }
}

// For sockets that never became a Connection: one non-blocking send, then close. No request was
// read, so the logger gets an empty one.
void HttpServer::refuseAtOnce(int fd, int status, const std::string& reason) {
    const HttpResponse response = refusal(status, reason);
    const std::string text = response.serialized(false);
    if (send(fd, text.data(), text.size(), MSG_NOSIGNAL | MSG_DONTWAIT) < 0) {
        // The answer is best effort: the connection is closed either way.
    }
    ::close(fd);
    if (mLogger) mLogger(HttpRequest(), response);
}

// With events 0 epoll still reports errors and hang-ups, which is how a client's departure during
// Handling is noticed.
void HttpServer::watch(Connection& connection, uint32_t events) {
    if (connection.watched == events) return;
    epoll_event event{};
    event.events = events;
    event.data.fd = connection.fd;
    epoll_ctl(mEpoll, EPOLL_CTL_MOD, connection.fd, &event);
    connection.watched = events;
}

// Both flush() and readFrom() may destroy the connection, so nothing here touches it after them.
void HttpServer::onEvent(Connection& connection, uint32_t events) {
    if (events & (EPOLLERR | EPOLLHUP)) {
        close(connection);
        return;
    }
    if ((events & EPOLLOUT) && connection.phase == Connection::Phase::Writing) {
        flush(connection);
        return;
    }
    if (events & EPOLLIN) readFrom(connection);
}

void HttpServer::readFrom(Connection& connection) {
    char buffer[kReadChunk];
    // Tested before each read, so in can grow to 65535 + 16384 = 81919 bytes. What is left stays
    // in the kernel, and level-triggered epoll reports it again.
    while (connection.in.size() < kMaxBuffered) {
        const ssize_t got = recv(connection.fd, buffer, sizeof buffer, 0);
        if (got > 0) {
            if (connection.phase == Connection::Phase::Draining) {
                connection.drained += static_cast<size_t>(got);
                if (connection.drained > kMaxDrained) {
                    close(connection);
                    return;
                }
                continue;
            }
            connection.in.append(buffer, static_cast<size_t>(got));
            continue;
        }
        if (got == 0) {
            connection.peerClosed = true;
            break;
        }
        if (errno == EAGAIN || errno == EWOULDBLOCK) break;
        if (errno == EINTR) continue;
        close(connection);
        return;
    }
    if (connection.phase == Connection::Phase::Draining) {
        if (connection.peerClosed) close(connection);
        return;
    }
    const int fd = connection.fd;
    process(connection);
    // process may have closed the connection
    auto it = mConnections.find(fd);
    // A client that closed only its sending side still gets the answer to a complete request; the
    // close below is for one whose request can no longer be completed.
    if (it != mConnections.end() && it->second.get() == &connection && connection.peerClosed &&
        connection.phase == Connection::Phase::Reading)
        close(connection);
}

// Feeds the parser until it needs more bytes, hands over a request or refuses one. Further
// requests already in the buffer wait there until finished() calls this again, so a connection has
// one request in work at a time and answers keep their order.
void HttpServer::process(Connection& connection) {
    HttpRequestParser& parser = connection.parser;
    while (connection.phase == Connection::Phase::Reading) {
        const size_t used = parser.feed(connection.in);
        connection.in.erase(0, used);
        if (!connection.requestStarted && parser.started()) {
            connection.requestStarted = true;
            connection.deadline = Clock::now() + mOptions.headerTimeout;
        }
        switch (parser.state()) {
            case HttpRequestParser::State::HeadersDone:
                // Screening comes before readBody(), so a refused request's body is never parsed.
                // Without a screen, every request goes on.
                if (auto refused = mScreen ? mScreen(parser.request(), connection.client) : std::nullopt) {
                    refused->close = true;
                    respond(connection, std::move(*refused), true);
                    return;
                }
                if (parser.request().expectsContinue) {
                    static constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
                    if (send(connection.fd, kContinue.data(), kContinue.size(), MSG_NOSIGNAL | MSG_DONTWAIT) < 0) {
                        // The client sends the body after its own wait anyway.
                    }
                }
                // The loop then feeds again, even with an empty buffer, and so finds a request
                // without a body already Complete.
                parser.readBody();
                connection.deadline = Clock::now() + mOptions.bodyTimeout;
                break;
            case HttpRequestParser::State::Complete:
                dispatch(connection);
                return;
            case HttpRequestParser::State::Failed:
                respond(connection, refusal(parser.errorStatus(), parser.error()), true);
                return;
            default:
                return;  // the parser took every byte and waits for more
        }
    }
}

void HttpServer::dispatch(Connection& connection) {
    connection.keepAlive = connection.parser.request().keepAlive;
    // Answers are matched by serial and not by descriptor, because the kernel reuses descriptor
    // numbers once a client has left.
    connection.serial = mNextSerial++;
    connection.phase = Connection::Phase::Handling;
    mHandling[connection.serial] = connection.fd;
    // Reading pauses while the worker runs, so what a client sends ahead waits in the kernel and
    // does not pile up in the buffer.
    watch(connection, 0);
    {
        std::lock_guard lock(mMutex);
        mJobs.push_back({connection.serial, std::move(connection.parser.request()), connection.client});
    }
    mWork.notify_one();
}

// log is false for a handler's answer: the worker has logged it already, and the request was moved
// out of the parser. The connection may be gone on return, as flush() can close it.
void HttpServer::respond(Connection& connection, HttpResponse response, bool log) {
    if (log && mLogger) mLogger(connection.parser.request(), response);
    connection.keepAlive = connection.keepAlive && !response.close && !connection.peerClosed && !mStopping;
    connection.out = response.serialized(connection.keepAlive);
    connection.sent = 0;
    connection.phase = Connection::Phase::Writing;
    connection.deadline = Clock::now() + mOptions.writeTimeout;
    flush(connection);
}

void HttpServer::flush(Connection& connection) {
    while (connection.sent < connection.out.size()) {
        // MSG_NOSIGNAL turns a write to a closed socket into an error instead of a SIGPIPE, which
        // by default ends the process.
        const ssize_t wrote = send(connection.fd, connection.out.data() + connection.sent,
                                   connection.out.size() - connection.sent, MSG_NOSIGNAL);
        if (wrote > 0) {
            connection.sent += static_cast<size_t>(wrote);
        } else if (wrote < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            watch(connection, EPOLLOUT);
            return;
        } else if (wrote < 0 && errno == EINTR) {
            continue;
        } else {
            close(connection);
            return;
        }
    }
    finished(connection);
}

void HttpServer::finished(Connection& connection) {
    connection.out.clear();
    if (!connection.keepAlive) {
        // Half-close and drop what the client still sends, so it reads the answer before the socket closes.
        shutdown(connection.fd, SHUT_WR);
        connection.phase = Connection::Phase::Draining;
        connection.deadline = Clock::now() + kDrainTime;
        connection.in.clear();
        watch(connection, EPOLLIN);
        return;
    }
    connection.parser.reset();
    connection.phase = Connection::Phase::Reading;
    connection.requestStarted = false;
    connection.deadline = Clock::now() + mOptions.idleTimeout;
    watch(connection, EPOLLIN);
    // Bytes of the next request may already be in the buffer, and epoll would not report those
    // again.
    process(connection);
}

void HttpServer::close(Connection& connection) {
    const int fd = connection.fd;
    epoll_ctl(mEpoll, EPOLL_CTL_DEL, fd, nullptr);
    ::close(fd);
    // Makes collect() drop the answer that the worker may still deliver.
    if (connection.phase == Connection::Phase::Handling) mHandling.erase(connection.serial);
    auto count = mPerClient.find(connection.client);
    if (count != mPerClient.end() && --count->second == 0) mPerClient.erase(count);
    // Destroys the Connection, so it comes after the last use of its fields.
    mConnections.erase(fd);
}

void HttpServer::expire() {
    const auto now = Clock::now();
    // Gathered first, because respond() and close() can erase from mConnections, which would break
    // the loop over it.
    std::vector<int> late;
    for (const auto& [fd, connection] : mConnections)
        if (connection->phase != Connection::Phase::Handling && connection->deadline <= now) late.push_back(fd);
    for (int fd : late) {
        auto it = mConnections.find(fd);
        if (it == mConnections.end()) continue;
        Connection& connection = *it->second;
        // Only a client that has sent part of a request gets a 408; a silent or idle one, or a
        // stalled write or drain, is just closed.
        const bool owesRequest =
            connection.phase == Connection::Phase::Reading && connection.requestStarted &&
            (connection.parser.started() || connection.parser.state() != HttpRequestParser::State::RequestLine);
        if (owesRequest)
            respond(connection, refusal(408, "the request did not arrive in time"), true);
        else
            close(connection);
    }
}

void HttpServer::collect() {
    uint64_t count = 0;
    // The read resets the counter, which may stand for several answers, so the entire list is
    // taken below. It must come before the swap: an answer added after the swap then raises the
    // counter again and is not forgotten.
    if (read(mWake, &count, sizeof count) < 0) {
        // Nothing to read: another wake-up already emptied it.
    }
    std::vector<Done> done;
    {
        std::lock_guard lock(mMutex);
        done.swap(mDone);
    }
    for (Done& answer : done) {
        auto handling = mHandling.find(answer.serial);
        if (handling == mHandling.end()) continue;  // the client left
        auto it = mConnections.find(handling->second);
        mHandling.erase(handling);
        if (it == mConnections.end() || it->second->serial != answer.serial) continue;
        respond(*it->second, std::move(answer.response), false);
    }
}

// Runs on each worker thread, so mHandler can be called concurrently, and mLogger from these
// threads and the loop's.
void HttpServer::work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mMutex);
            mWork.wait(lock, [this] { return mWorkersStop || !mJobs.empty(); });
            if (mWorkersStop) return;
            job = std::move(mJobs.front());
            mJobs.pop_front();
        }
        HttpResponse response;
        try {
            response = mHandler(job.request, job.client);
        } catch (const std::exception& error) {
            Log::error(std::string("http: the handler failed: ") + error.what());
            response = refusal(500, "internal error");
            // The request was read in full here, so the connection can go on, unlike after the
            // other refusals.
            response.close = false;
        }
        if (mLogger) mLogger(job.request, response);
        {
            std::lock_guard lock(mMutex);
            mDone.push_back({job.serial, std::move(response)});
        }
        // Written after the push, so that the woken loop finds the answer in mDone.
        const uint64_t one = 1;
        if (write(mWake, &one, sizeof one) < 0) Log::warning("http: cannot wake the server for an answer");
    }
}

}  // namespace gb

/*
 * Serves the time over HTTP on a loopback port picked by the system, from a background thread that
 * lives as long as the object.
 */
#include "progression/LocalTimeServer.h"

#include <httplib.h>

#include <chrono>

#include "engine/Log.h"
#include "progression/NetworkTime.h"

namespace gb {

LocalTimeServer::LocalTimeServer(Answer answer) : mServer(std::make_unique<httplib::Server>()) {
    if (!answer) answer = [] { return std::pair<int, std::string>{200, CurrentTimeAnswer()}; };
    // Routes are matched without the query, so kPath is cut at the '?':
    // "/cgi-bin/gts/time5a.pr?a=1" is registered as "/cgi-bin/gts/time5a.pr".
    const std::string path = std::string(NetworkTime::kPath).substr(0, std::string(NetworkTime::kPath).find('?'));
    mServer->Get(path, [this, answer](const httplib::Request&, httplib::Response& response) {
        ++mRequests;
        const auto [status, body] = answer();
        response.status = status;
        response.set_content(body, "text/plain");
    });
    // Bound here and not on the thread, so that url() is valid once the constructor returns.
    mPort = mServer->bind_to_any_port("127.0.0.1");
    if (mPort <= 0) {
        Log::error("the local time service could not start on 127.0.0.1");
        return;
    }
    mThread = std::thread([this] { mServer->listen_after_bind(); });
}

LocalTimeServer::~LocalTimeServer() {
    mServer->stop();
    // The thread uses mServer, so it must end before the members go; after a failed bind there is
    // none to join.
    if (mThread.joinable()) mThread.join();
}

std::string LocalTimeServer::url() const {
    return mPort > 0 ? "http://127.0.0.1:" + std::to_string(mPort) : "";
}

std::string LocalTimeServer::CurrentTimeAnswer() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return "t=" + std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

}  // namespace gb

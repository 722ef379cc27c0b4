#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/DateTime.h"

namespace gb {

// The web time service: a GET of kPath on a configured host, answered with plain text whose first two
// characters are skipped and whose rest is the milliseconds since 1970-01-01 00:00 UTC. The request runs on a
// worker thread; its reply is picked up on the main thread with Pending::poll.
class NetworkTime {
public:
    static constexpr const char* kPath = "/cgi-bin/gts/time5a.pr?a=1";

    struct Reply {
        bool ok = false;
        std::string text;   // the answer's body
        std::string error;  // why the request failed
    };

    class Pending {
    public:
        // The reply once the request has ended; nothing while it runs.
        std::optional<Reply> poll();

    private:
        friend class NetworkTime;
        std::mutex mMutex;
        std::optional<Reply> mReply;
    };

    static constexpr std::chrono::milliseconds kDefaultTimeout{4000};

    // The host ("http://127.0.0.1:8080"); empty = no time service. Unset until the game or a test sets it.
    static std::optional<std::string> host();
    static void setHost(std::optional<std::string> host);
    // How long a request may take before it counts as failed (default kDefaultTimeout; at least 1 ms).
    static std::chrono::milliseconds timeout();
    static void setTimeout(std::chrono::milliseconds timeout);

    // Starts the request on the host; a missing host gives a failed reply at once.
    static std::shared_ptr<Pending> Fetch();
    // Starts the request on `host`; an empty host gives a failed reply at once.
    static std::shared_ptr<Pending> FetchFrom(const std::string& host);
    // A request already answered with `reply`.
    static std::shared_ptr<Pending> Answered(Reply reply);
    // The answer text of a moment, as the service writes it: "t=" and its milliseconds since 1970 (UTC).
    static std::string AnswerText(long long milliseconds) { return "t=" + std::to_string(milliseconds); }
    // The local date and time of an answer; nothing for a short answer, or a rest that is not a number.
    static std::optional<DateTime> ParseAnswer(std::string_view text);
    // The local date and time of milliseconds since 1970-01-01 00:00 UTC.
    static DateTime LocalTime(long long milliseconds);
};

}  // namespace gb

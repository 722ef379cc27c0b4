/*
 * Fetches the time on a detached thread per request and hands the reply over through a shared
 * Pending. FetchFrom starts the worker, the worker runs the blocking get and stores its reply
 * under the Pending's mutex, and the caller polls until a reply is there and can pass its text to
 * ParseAnswer. Host and timeout are process-wide and read when a request starts, so a later change
 * does not reach a running one.
 */
#include "progression/NetworkTime.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <ctime>
#include <thread>

namespace gb {
namespace {

// Milliseconds beyond year 9999 are no time.
constexpr long long kMaxMilliseconds = 253402300799999LL;

std::mutex& hostMutex() {
    static std::mutex mutex;
    return mutex;
}

std::optional<std::string>& hostSlot() {
    static std::optional<std::string> host;
    return host;
}

std::atomic<long long>& timeoutSlot() {
    static std::atomic<long long> milliseconds{NetworkTime::kDefaultTimeout.count()};
    return milliseconds;
}

// libcurl may deliver a body in several pieces, so each is appended; returning another count than
// was received would abort the transfer.
std::size_t collect(char* data, std::size_t size, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

NetworkTime::Reply get(const std::string& url, long timeoutMs) {
    static std::once_flag initialised;
    // Several workers may get here at once, while libcurl's global setup is meant to run once per
    // process.
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    NetworkTime::Reply reply;
    CURL* curl = curl_easy_init();
    if (!curl) {
        reply.error = "curl_easy_init failed";
        return reply;
    }
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply.text);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    // Keeps libcurl from using signals for timeouts, which do not go well with worker threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    if (code != CURLE_OK) {
        reply.error = curl_easy_strerror(code);
    } else if (status != 200) {
        // The body of such an answer stays in text, so callers must go by ok and not by whether
        // text is empty.
        reply.error = "HTTP status " + std::to_string(status);
    } else {
        reply.ok = true;
    }
    return reply;
}

}  // namespace

std::optional<NetworkTime::Reply> NetworkTime::Pending::poll() {
    std::lock_guard lock(mMutex);
    // Returns a copy and leaves the reply in place, so later polls give it again.
    return mReply;
}

std::optional<std::string> NetworkTime::host() {
    std::lock_guard lock(hostMutex());
    return hostSlot();
}

void NetworkTime::setHost(std::optional<std::string> host) {
    std::lock_guard lock(hostMutex());
    hostSlot() = std::move(host);
}

std::chrono::milliseconds NetworkTime::timeout() {
    return std::chrono::milliseconds(timeoutSlot().load());
}

void NetworkTime::setTimeout(std::chrono::milliseconds timeout) {
    // libcurl reads a timeout of 0 as no limit, so 0 and negative values become 1 ms.
    timeoutSlot() = std::max<long long>(1, timeout.count());
}

std::shared_ptr<NetworkTime::Pending> NetworkTime::Fetch() {
    return FetchFrom(host().value_or(""));
}

std::shared_ptr<NetworkTime::Pending> NetworkTime::FetchFrom(const std::string& host) {
    if (host.empty()) return Answered(Reply{false, "", "no time service is configured"});
    auto pending = std::make_shared<Pending>();
    // The thread shares ownership of pending and has its own url and timeout, so the caller may
    // drop the Pending while the request runs.
    std::thread([pending, url = host + kPath, timeoutMs = static_cast<long>(timeout().count())] {
        Reply reply = get(url, timeoutMs);
        // Locked only after the request has ended, so poll never waits for the network.
        std::lock_guard lock(pending->mMutex);
        pending->mReply = std::move(reply);
    }).detach();
    return pending;
}

std::shared_ptr<NetworkTime::Pending> NetworkTime::Answered(Reply reply) {
    auto pending = std::make_shared<Pending>();
    pending->mReply = std::move(reply);
    return pending;
}

std::optional<DateTime> NetworkTime::ParseAnswer(std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.remove_suffix(1);
    if (text.size() <= 2) return std::nullopt;
    const std::string_view digits = text.substr(2);
    long long milliseconds = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), milliseconds);
    // The whole rest must be one number in range: "t=1500" gives 1500, while "t=15x" stops at the
    // x and is refused, as are overflow and negative values.
    if (error != std::errc() || end != digits.data() + digits.size() || milliseconds < 0 ||
        milliseconds > kMaxMilliseconds)
        return std::nullopt;
    return LocalTime(milliseconds);
}

DateTime NetworkTime::LocalTime(long long milliseconds) {
    const std::time_t seconds = static_cast<std::time_t>(milliseconds / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    // std::tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

}  // namespace gb

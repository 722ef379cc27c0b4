#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

namespace gb {

// A token bucket per client: `rate` actions a second on average, bursts of up to `burst`. Clients whose bucket
// is full again are forgotten once many are kept, so the table stays small. Thread-safe.
class ClientRateLimiter {
public:
    using Clock = std::chrono::steady_clock;

    ClientRateLimiter(double rate, double burst, size_t maxClients = 100000)
        : mRate(rate), mBurst(burst), mMaxClients(maxClients) {}

    // Whether the client may act now (and takes a token if so). A rate of 0 or less limits nothing.
    bool allow(const std::string& client, Clock::time_point now = Clock::now());
    // Seconds until the client's next token, rounded up (for Retry-After).
    int retryAfter(const std::string& client, Clock::time_point now = Clock::now());
    size_t clients();

private:
    struct Bucket {
        double tokens;
        Clock::time_point updated;
    };
    Bucket& refilled(const std::string& client, Clock::time_point now);
    void forgetFull(Clock::time_point now);

    double mRate;
    double mBurst;
    size_t mMaxClients;
    std::mutex mMutex;
    std::unordered_map<std::string, Bucket> mBuckets;
};

}  // namespace gb

/*
 * Keeps a token balance per client that is brought up to date only when that client is looked up;
 * no timer runs. Both allow and retryAfter take the mutex and then go through refilled, which
 * relies on it being held. Either can create the entry of a client not seen before.
 */
#include "ClientRateLimiter.h"

#include <algorithm>
#include <cmath>

namespace gb {

ClientRateLimiter::Bucket& ClientRateLimiter::refilled(const std::string& client, Clock::time_point now) {
    auto it = mBuckets.find(client);
    if (it == mBuckets.end()) {
        // Forgetting a bucket that would be full by now loses nothing, as a new one starts full.
        // If none is full, the table grows past mMaxClients.
        if (mBuckets.size() >= mMaxClients) forgetFull(now);
        return mBuckets.emplace(client, Bucket{mBurst, now}).first->second;
    }
    Bucket& bucket = it->second;
    const double seconds = std::chrono::duration<double>(now - bucket.updated).count();
    if (seconds > 0) {
        bucket.tokens = std::min(mBurst, bucket.tokens + seconds * mRate);
        bucket.updated = now;
    }
    return bucket;
}

void ClientRateLimiter::forgetFull(Clock::time_point now) {
    for (auto it = mBuckets.begin(); it != mBuckets.end();) {
        const double seconds = std::chrono::duration<double>(now - it->second.updated).count();
        if (it->second.tokens + seconds * mRate >= mBurst)
            it = mBuckets.erase(it);
        else
            ++it;
    }
}

bool ClientRateLimiter::allow(const std::string& client, Clock::time_point now) {
    if (mRate <= 0) return true;
    std::lock_guard lock(mMutex);
    Bucket& bucket = refilled(client, now);
    if (bucket.tokens < 1) return false;
    bucket.tokens -= 1;
    return true;
}

int ClientRateLimiter::retryAfter(const std::string& client, Clock::time_point now) {
    if (mRate <= 0) return 0;
    std::lock_guard lock(mMutex);
    const Bucket& bucket = refilled(client, now);
    // At 0.5 tokens a second with 0.25 left, 0.75 / 0.5 = 1.5 is rounded up to 2 seconds.
    return bucket.tokens >= 1 ? 0 : static_cast<int>(std::ceil((1 - bucket.tokens) / mRate));
}

size_t ClientRateLimiter::clients() {
    std::lock_guard lock(mMutex);
    return mBuckets.size();
}

}  // namespace gb

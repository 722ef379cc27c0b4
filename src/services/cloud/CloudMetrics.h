#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>

namespace gb {

// The counters of /metrics, in the Prometheus text format: answers by status class, request latency (a
// histogram of the handler's time), server errors. Thread-safe; the database pool's lines come from the caller.
class CloudMetrics {
public:
    void countAnswer(int status);
    void observe(std::chrono::steady_clock::duration latency);
    // The exposition text, with extra lines (already formatted) appended.
    std::string text(const std::string& extra) const;

private:
    static constexpr std::array<double, 11> kBounds{0.0005, 0.001, 0.0025, 0.005, 0.01, 0.025,
                                                    0.05,   0.1,   0.25,   0.5,   1.0};
    std::array<std::atomic<uint64_t>, 6> mByClass{};  // index status / 100
    std::array<std::atomic<uint64_t>, kBounds.size() + 1> mBuckets{};
    std::atomic<uint64_t> mObserved{0};
    std::atomic<uint64_t> mMicroseconds{0};
};

}  // namespace gb

/*
 * Counts answers by status class and request times by bucket, and writes both as Prometheus text.
 * The two counts are fed separately, through countAnswer and observe, so their totals need not
 * agree.
 */
#include "CloudMetrics.h"

#include <cstdio>

namespace gb {

void CloudMetrics::countAnswer(int status) {
    // Integer division gives the class, so 404 counts under 4; a status outside the table is
    // ignored.
    const int index = status / 100;
    if (index >= 0 && index < static_cast<int>(mByClass.size())) mByClass[static_cast<size_t>(index)]++;
}

void CloudMetrics::observe(std::chrono::steady_clock::duration latency) {
    const double seconds = std::chrono::duration<double>(latency).count();
    // Finds the first bound not below the time. A time above all bounds ends at kBounds.size(), so
    // mBuckets needs one element more than kBounds.
    size_t bucket = 0;
    while (bucket < kBounds.size() && seconds > kBounds[bucket]) ++bucket;
    mBuckets[bucket]++;
    mObserved++;
    mMicroseconds += static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(latency).count());
}

std::string CloudMetrics::text(const std::string& extra) const {
    std::string out;
    out += "# HELP gearbrawl_cloud_requests_total Answers sent, by status class.\n";
    out += "# TYPE gearbrawl_cloud_requests_total counter\n";
    // Starts at 1 because index 0 holds statuses below 100, which have no class to report.
    for (size_t i = 1; i < mByClass.size(); ++i)
        out += "gearbrawl_cloud_requests_total{code=\"" + std::to_string(i) + "xx\"} " + std::to_string(mByClass[i]) +
               "\n";
    out += "# HELP gearbrawl_cloud_errors_total Answers with a server error (5xx).\n";
    out += "# TYPE gearbrawl_cloud_errors_total counter\n";
    out += "gearbrawl_cloud_errors_total " + std::to_string(mByClass[5]) + "\n";
    out += "# HELP gearbrawl_cloud_request_duration_seconds Time to handle a complete request.\n";
    out += "# TYPE gearbrawl_cloud_request_duration_seconds histogram\n";
    // Prometheus expects each bucket to include the smaller ones, while mBuckets counts each
    // request once: counts of 3, 2 and 1 are written as 3, 5 and 6.
    uint64_t cumulative = 0;
    char bound[32];
    for (size_t i = 0; i < kBounds.size(); ++i) {
        cumulative += mBuckets[i];
        std::snprintf(bound, sizeof bound, "%g", kBounds[i]);
        out += "gearbrawl_cloud_request_duration_seconds_bucket{le=\"" + std::string(bound) + "\"} " +
               std::to_string(cumulative) + "\n";
    }
    cumulative += mBuckets[kBounds.size()];
    out += "gearbrawl_cloud_request_duration_seconds_bucket{le=\"+Inf\"} " + std::to_string(cumulative) + "\n";
    // The sum is kept in whole microseconds and written in seconds, so 1500000 becomes 1.500000.
    std::snprintf(bound, sizeof bound, "%.6f", static_cast<double>(mMicroseconds) / 1e6);
    out += "gearbrawl_cloud_request_duration_seconds_sum " + std::string(bound) + "\n";
    out += "gearbrawl_cloud_request_duration_seconds_count " + std::to_string(mObserved) + "\n";
    // The extra text is appended unchanged, so it must already be complete metric lines.
    return out + extra;
}

}  // namespace gb

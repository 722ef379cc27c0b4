#pragma once

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "services/HttpCloudBackend.h"

namespace gb::test {

// One simulated player of the load test, on its own thread: creates its rows, then until the deadline updates
// them, reads them back, finds them, looks at its board and its rank, and adds one to the shared counter (a
// compare-and-set: read, then update if the value is still the one read; a lost race backs off and tries again). It is
// the only writer of its rows, so every read must show exactly what it wrote last; anything else is a problem.
class CloudLoadPlayer {
public:
    // A row every player counts in (its "lv"), made by the test; its id and token.
    struct Counter {
        std::string id;
        std::string token;
    };

    CloudLoadPlayer(HttpCloudBackend::Options options, std::string board, int index, std::vector<Counter> counters);

    void run(std::chrono::steady_clock::time_point deadline);
    // Reads every own row once more and compares it with what was written last.
    void verify();

    const std::vector<double>& latencies() const { return mLatencies; }  // ms per request
    int errors() const { return mErrors; }
    int conflicts() const { return mConflicts; }  // counter updates that lost the race (then retried)
    // Counter updates that went through, per counter.
    const std::vector<int>& increments() const { return mIncrements; }
    const std::vector<std::string>& problems() const { return mProblems; }

    static constexpr int kRows = 3;

private:
    struct Row {
        std::string id;
        std::string token;
        int version = 0;
    };

    CloudReply call(const CloudRequest& request);
    void problem(const std::string& what);
    CloudRequest request(CloudRequest::Kind kind, const std::string& id = {}) const;
    // The values of a row at a version; names are unique per row and version.
    CloudRow values(size_t row, int version) const;
    bool matches(const CloudRow& got, size_t row) const;

    void create();
    void update();
    void get();
    void findOwn();
    void topOfBoard();
    void rank();
    void increment(std::chrono::steady_clock::time_point deadline);

    HttpCloudBackend mBackend;
    std::string mBoard;
    int mIndex;
    std::vector<Counter> mCounters;
    std::mt19937 mRandom;
    std::vector<Row> mRows;
    std::vector<double> mLatencies;
    int mErrors = 0;
    int mConflicts = 0;
    std::vector<int> mIncrements;
    std::vector<std::string> mProblems;
};

}  // namespace gb::test

/*
 * Checks how error lines and crash reports become onError events. The fixture starts a logging
 * session and enables crash reporting; tests then add reports through Log::error or
 * CrashHandler::AddCrash, step frames and read both the events file and the handler's queue of
 * entries. Equal reports are merged into one entry with a repeat count. Other tests cover
 * deadlocks, many threads at once, the end of the session and an exception nobody catches.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <future>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "AnalyticsFixture.h"
#include "services/CrashHandler.h"

namespace gb::test {
namespace {

using Korvane::AppLogger;
using Korvane::CrashHandler;

// Runs body on another thread; a body still blocked after the limit has deadlocked, and the process ends
// (a blocked thread cannot be recovered, and it may hold the log's lock).
void runOrAbort(const char* what, const std::function<void()>& body) {
    // The async policy is required: with the default one the body might be deferred, and wait_for
    // would then return at once with a status that is not ready, which would be taken for a
    // deadlock.
    std::future<void> done = std::async(std::launch::async, body);
    if (done.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        std::fprintf(stderr, "%s deadlocked\n", what);
        // An ordinary return would hang, because the destructor of a future from std::async waits
        // for its thread.
        std::_Exit(EXIT_FAILURE);
    }
    // Rethrows an exception from the body, so a failure there is not lost.
    done.get();
}

class AnalyticsCrashTest : public AnalyticsFixture {
protected:
    void SetUp() override {
        // The base SetUp must come first, as it sets the events file and builds the engine that
        // init works with.
        AnalyticsFixture::SetUp();
        AppLogger::init(kKey, "Main");
        AppLogger::enableCrashReport();
    }
};

TEST_F(AnalyticsCrashTest, ErrorLineIsReportedOnceWithItsFormat) {
    Log::error("Door.update on 'Door3' failed: bad slot");
    Log::error("Door.update on 'Door3' failed: bad slot");
    Log::warning("a warning is no crash");
    driver->step();

    const auto reports = eventsNamed("onError");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].value("type", ""), "Exception");
    // The message is the reason, a newline, the stack, a newline and "Binary Image:". An error
    // line has an empty stack, hence two newlines in a row.
    EXPECT_EQ(reports[0].value("msg", ""), "Door.update on 'Door3' failed: bad slot\n\nBinary Image:\n");
    const CrashHandler::crash_struct entry = CrashHandler::popCrash();
    // The count holds repeats after the first report, so two equal lines give 1.
    EXPECT_EQ(entry.count, 1);
    EXPECT_EQ(entry.reason, "Door.update on 'Door3' failed: bad slot");
    EXPECT_TRUE(CrashHandler::popCrash().reason.empty()) << "only one entry";
}

TEST_F(AnalyticsCrashTest, RepeatsCountAndDistinctReasonsOrStacksReportAgain) {
    CrashHandler::AddCrash("Exception", "a", "stack1");
    // The type is not part of what makes a report distinct: this one counts as a repeat of the
    // first despite being an Assert.
    CrashHandler::AddCrash("Assert", "a", "stack1");
    CrashHandler::AddCrash("Exception", "a", "stack2");
    CrashHandler::AddCrash("Exception", "b", "stack1");
    CrashHandler::AddCrash("Exception", "a", "stack1");

    const auto reports = eventsNamed("onError");
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[1].value("msg", ""), "a\nstack2\nBinary Image:\n");
    // Entries come back in the order they were first added. The first has count 2, from the Assert
    // and the last call; the other two were added once and have 0.
    const std::vector<std::pair<std::string, int>> expected = {{"stack1", 2}, {"stack2", 0}, {"stack1", 0}};
    for (const auto& [stack, count] : expected) {
        const CrashHandler::crash_struct entry = CrashHandler::popCrash();
        EXPECT_EQ(entry.stack, stack);
        EXPECT_EQ(entry.count, count);
    }
    // Popping an empty queue gives an entry with count 0 and an empty reason, not an error.
    EXPECT_EQ(CrashHandler::popCrash().count, 0);
}

TEST_F(AnalyticsCrashTest, ReportsThatLogDoNotDeadlock) {
    // Sending a report logs a line; an error logged on any thread, or a report added there, must still return.
    runOrAbort("an error line", [] { Log::error("worker failed"); });
    runOrAbort("a report", [] { CrashHandler::AddCrash("Exception", "worker report", "at worker"); });
    driver->step();

    EXPECT_EQ(eventsNamed("onError").size(), 2u);
    bool reportLogged = false;
    // Finding this line proves that sending did log, without which the deadlock checks above would
    // show nothing.
    for (const std::string& line : log.lines()) reportLogged = reportLogged || line == "AppLogger.onError";
    EXPECT_TRUE(reportLogged);
}

TEST_F(AnalyticsCrashTest, ReportsFromManyThreadsAreEachSentOnce) {
    // Error lines and reports come from worker threads while the main thread's frames send what is recorded.
    constexpr int kThreads = 4;
    constexpr int kEach = 50;
    std::atomic<int> running{kThreads};
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([t, &running] {
            for (int i = 0; i < kEach; ++i) {
                // Thread and index make every reason unique, giving 4 * 50 = 200 distinct reports.
                const std::string reason = "worker " + std::to_string(t) + " failure " + std::to_string(i);
                // Even indices enter through the log and odd ones through AddCrash. The empty
                // stack there matches that of an error line, so the following error merges with
                // either.
                if (i % 2 == 0)
                    Log::error(reason);
                else
                    CrashHandler::AddCrash("Exception", reason, "");
                Log::error(reason);  // a repeat only counts
            }
            --running;
        });
    }
    while (running > 0) driver->step();
    for (std::thread& worker : workers) worker.join();
    // Sends what was recorded after the loop's last frame; by now all workers have been joined.
    driver->step();

    std::map<std::string, int> sent;
    for (const auto& report : eventsNamed("onError")) ++sent[report.value("msg", "")];
    // The size shows that no report was lost, and the loop below that none was sent twice.
    EXPECT_EQ(sent.size(), static_cast<size_t>(kThreads * kEach));
    for (const auto& [msg, times] : sent) EXPECT_EQ(times, 1) << msg;
}

TEST_F(AnalyticsCrashTest, NothingIsForwardedAfterTheSessionEnds) {
    AppLogger::onExit();
    Log::error("after exit");
    driver->step();
    EXPECT_TRUE(eventsNamed("onError").empty());
    // The error after the exit is not even recorded, so the queue is empty as well.
    EXPECT_EQ(CrashHandler::popCrash().count, 0);
    EXPECT_TRUE(CrashHandler::popCrash().reason.empty());
}

TEST(AnalyticsUnhandledTest, UnhandledExceptionIsReportedBeforeTermination) {
    const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "analytics-unhandled.jsonl";
    std::filesystem::remove(file);
    // In this style the child process runs the test again from its start, so the file name must be
    // the same in both processes. The child's events reach the parent only through that file.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            Engine engine;
            engine.scenes().registerScene("Empty", [](Scene&) {});
            engine.scenes().loadSceneNow("Empty");
            AppLogger::setLogFile(file);
            AppLogger::init("", "Main");
            AppLogger::enableCrashReport();
            try {
                throw std::runtime_error("nobody caught this");
            } catch (...) {
                // Calling terminate inside the handler keeps the exception current, so its message
                // can still be read while the process ends.
                std::terminate();
            }
        },
        "");
    std::ifstream in(file);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // In the raw string \n is a backslash and an n, as JSON escapes a newline in the file.
    EXPECT_NE(text.find(R"("msg":"nobody caught this\n\nBinary Image:\n")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("type":"UnHandled")"), std::string::npos) << text;
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace gb::test

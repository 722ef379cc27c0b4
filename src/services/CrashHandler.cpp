/*
 * Collects errors from the log, from AddCrash and from the terminate handler, and passes each
 * distinct one to AppLogger. Record merges repeats under a lock, and Flush sends what has not been
 * sent yet. Logged errors wait for the next Flush, while AddCrash flushes at once.
 */
#include "services/CrashHandler.h"

#include <cstdlib>
#include <exception>
#include <mutex>
#include <vector>

#include "services/AppLogger.h"

namespace gb::Korvane {
namespace {

struct Crashes {
    // Guards crash, unsent and popIndex, which any logging thread may touch through Record.
    std::mutex listLock;
    std::vector<CrashHandler::crash_struct> crash;
    std::vector<CrashHandler::crash_struct> unsent;
    // Popped entries stay in crash behind this index, so that a later repeat is still recognised.
    std::size_t popIndex = 0;
    int sink = 0;  // 0: not installed (main thread only, like Init and Shutdown)
    std::terminate_handler previousTerminate = nullptr;
};

Crashes& crashes() {
    static Crashes c;
    return c;
}

std::string report(const CrashHandler::crash_struct& entry) {
    return entry.reason + "\n" + entry.stack + "\nBinary Image:\n";
}

}  // namespace

void CrashHandler::Init() {
    Crashes& c = crashes();
    // A second set_terminate would return OnTerminate itself as the previous handler, and it would
    // then call itself without end.
    if (c.sink != 0) return;
    c.sink = Log::addSink(&CrashHandler::OnLog);
    c.previousTerminate = std::set_terminate(&CrashHandler::OnTerminate);
}

void CrashHandler::Shutdown() {
    Crashes& c = crashes();
    if (c.sink == 0) return;
    Log::removeSink(c.sink);
    c.sink = 0;
    std::set_terminate(c.previousTerminate);
    std::lock_guard lock(c.listLock);
    c.crash.clear();
    c.unsent.clear();
    c.popIndex = 0;
}

void CrashHandler::AddCrash(const std::string& type, const std::string& reason, const std::string& stack) {
    Record(type, reason, stack);
    Flush();
}

CrashHandler::crash_struct CrashHandler::popCrash() {
    Crashes& c = crashes();
    std::lock_guard lock(c.listLock);
    if (c.popIndex >= c.crash.size()) return {};
    return c.crash[c.popIndex++];
}

void CrashHandler::Flush() {
    std::vector<crash_struct> sending;
    {
        std::lock_guard lock(crashes().listLock);
        // Taken out under the lock but sent after it is released: an error logged while sending
        // comes back through OnLog to Record, which would deadlock on the same mutex.
        sending.swap(crashes().unsent);
    }
    for (const crash_struct& entry : sending) AppLogger::onError(entry.type, report(entry));
}

void CrashHandler::Record(const std::string& type, const std::string& reason, const std::string& stack) {
    Crashes& c = crashes();
    std::lock_guard lock(c.listLock);
    for (crash_struct& entry : c.crash) {
        // The type is not compared. A repeat only raises count and is not queued for sending
        // again.
        if (entry.reason == reason && entry.stack == stack) {
            ++entry.count;
            return;
        }
    }
    c.crash.push_back({0, type, reason, stack});
    c.unsent.push_back(c.crash.back());
}

void CrashHandler::OnLog(LogLevel level, std::string_view line) {
    // Runs under the log's lock: records only; sending (which may log) waits for Flush.
    if (level == LogLevel::Error) Record("Exception", std::string(line), "");
}

void CrashHandler::OnTerminate() {
    // std::terminate can also be called with no active exception; nothing is recorded then.
    if (std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::exception& e) {
            AddCrash("UnHandled", e.what(), "");
        } catch (...) {
            AddCrash("UnHandled", "unknown exception", "");
        }
    }
    std::terminate_handler previous = crashes().previousTerminate;
    if (previous) previous();
    // A terminate handler must not return, so this ends the process if the previous one does.
    std::abort();
}

}  // namespace gb::Korvane

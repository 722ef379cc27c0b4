#pragma once

#include <string>
#include <string_view>

#include "engine/Log.h"

namespace gb::Korvane {

// Turns error lines of the engine log and unhandled exceptions into the logging library's error reports, one
// report per distinct reason and stack (a repeat only counts up). Reports are always sent outside the list's
// lock; those of log lines wait for the next Flush, since the log's sinks run under the log's own lock.
class CrashHandler {
public:
    struct crash_struct {
        int count = 0;
        std::string type;
        std::string reason;
        std::string stack;
    };

    // Subscribes to the engine log and to unhandled exceptions (termination); a second call does nothing.
    static void Init();
    // Unsubscribes and forgets every entry.
    static void Shutdown();

    // Records the report and sends what is new.
    static void AddCrash(const std::string& type, const std::string& reason, const std::string& stack);
    // The next entry not yet taken, or an empty one when all were taken.
    static crash_struct popCrash();
    // Sends the reports recorded but not yet sent.
    static void Flush();

private:
    static void Record(const std::string& type, const std::string& reason, const std::string& stack);
    static void OnLog(LogLevel level, std::string_view line);
    [[noreturn]] static void OnTerminate();
};

}  // namespace gb::Korvane

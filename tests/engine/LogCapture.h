#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"

namespace gb::test {

// Collects the log lines at or above a level written while it lives, and keeps them off stderr. Lines may come
// from any thread (a cloud worker logs a late answer while the test reads), so the lists are read as copies.
class LogCapture {
public:
    explicit LogCapture(LogLevel minimum = LogLevel::Debug)
        : mSink(Log::addSink([this, minimum](LogLevel level, std::string_view line) { add(level, minimum, line); })) {
        Log::setEchoToStderr(false);
    }
    ~LogCapture() {
        Log::removeSink(mSink);
        Log::setEchoToStderr(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const { return copy(mLines); }
    std::vector<std::string> errors() const { return copy(mErrors); }
    std::vector<std::string> warnings() const { return copy(mWarnings); }

private:
    std::vector<std::string> copy(const std::vector<std::string>& list) const {
        std::lock_guard lock(mMutex);
        return list;
    }
    void add(LogLevel level, LogLevel minimum, std::string_view line) {
        std::lock_guard lock(mMutex);
        if (level >= minimum) mLines.emplace_back(line);
        if (level == LogLevel::Error) mErrors.emplace_back(line);
        if (level == LogLevel::Warning) mWarnings.emplace_back(line);
    }

    mutable std::mutex mMutex;
    int mSink;
    std::vector<std::string> mLines;
    std::vector<std::string> mErrors;
    std::vector<std::string> mWarnings;
};

}  // namespace gb::test

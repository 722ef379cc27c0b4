#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"

namespace gb::test {

// Collects the log lines at or above a level written while it lives, and keeps them off stderr.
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

    const std::vector<std::string>& lines() const { return mLines; }
    const std::vector<std::string>& errors() const { return mErrors; }
    const std::vector<std::string>& warnings() const { return mWarnings; }

private:
    void add(LogLevel level, LogLevel minimum, std::string_view line) {
        if (level >= minimum) mLines.emplace_back(line);
        if (level == LogLevel::Error) mErrors.emplace_back(line);
        if (level == LogLevel::Warning) mWarnings.emplace_back(line);
    }

    int mSink;
    std::vector<std::string> mLines;
    std::vector<std::string> mErrors;
    std::vector<std::string> mWarnings;
};

}  // namespace gb::test

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"

namespace gb {

// Collects the log lines at or above a level while alive and keeps the log off stderr.
class LogCapture {
public:
    explicit LogCapture(LogLevel minimum = LogLevel::Debug) {
        Log::setEchoToStderr(false);
        mSink = Log::addSink([this, minimum](LogLevel level, std::string_view line) {
            if (level >= minimum) lines.emplace_back(line);
        });
    }
    ~LogCapture() {
        Log::removeSink(mSink);
        Log::setEchoToStderr(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines;

private:
    int mSink = 0;
};

}  // namespace gb

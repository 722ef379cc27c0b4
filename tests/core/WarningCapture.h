/*
 * Listens to the log for the length of a scope, so that a test can count the warnings its code
 * causes.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/Log.h"

namespace gb::test {

// Collects the warnings logged while it lives and keeps them off stderr.
class WarningCapture {
public:
    WarningCapture() {
        Log::setEchoToStderr(false);
        mSink = Log::addSink([this](LogLevel level, std::string_view message) {
            // Matches this one level, so errors are not counted.
            if (level == LogLevel::Warning) {
                mWarnings.emplace_back(message);
            }
        });
    }
    ~WarningCapture() {
        Log::removeSink(mSink);
        Log::setEchoToStderr(true);
    }
    // The sink points at this object, and a copy would remove the same sink a second time.
    WarningCapture(const WarningCapture&) = delete;
    WarningCapture& operator=(const WarningCapture&) = delete;

    std::size_t count() const { return mWarnings.size(); }

private:
    int mSink = 0;
    std::vector<std::string> mWarnings;
};

}  // namespace gb::test

/*
 * Appends analytics events to a file as JSON lines, with one mutex guarding the stream and the
 * shared fields. write needs a successful open before it, and open may be called again to switch
 * files.
 */
#include "services/AnalyticsLog.h"

#include <array>
#include <chrono>
#include <ctime>
#include <system_error>

#include "engine/Log.h"

namespace gb {
namespace {

std::string utcNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::array<char, 32> text{};
    return {text.data(), std::strftime(text.data(), text.size(), "%Y-%m-%dT%H:%M:%SZ", &utc)};
}

}  // namespace

bool AnalyticsLog::open(const std::filesystem::path& path, nlohmann::json shared) {
    std::error_code error;
    // A directory error is not reported here; the open below decides the result.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    bool opened = false;
    {
        std::lock_guard lock(mMutex);
        mFile.close();
        // Closing a stream that was not open sets its fail bit, so the state is cleared before
        // reopening.
        mFile.clear();
        mFile.open(path, std::ios::app);
        opened = mFile.is_open();
        mShared = std::move(shared);
    }
    if (!opened) Log::warning("analytics file " + path.string() + " cannot be opened; events are not written");
    return opened;
}

void AnalyticsLog::close() {
    std::lock_guard lock(mMutex);
    mFile.close();
}

bool AnalyticsLog::write(const nlohmann::json& event) {
    std::lock_guard lock(mMutex);
    if (!mFile.is_open()) return false;
    nlohmann::json line = mShared;
    // The event's fields replace shared ones of the same name, and "time" is set last so that it
    // replaces both.
    line.update(event);
    line["time"] = utcNow();
    // Text from logs may hold broken UTF-8: replaced, never an exception.
    mFile << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n' << std::flush;
    return mFile.good();
}

}  // namespace gb

#pragma once

#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>

namespace gb {

// The analytics file: one JSON object per line, each with the fields every line shares, the event's own and a
// UTC "time". Safe to use from any thread; it never logs while it holds its lock.
class AnalyticsLog {
public:
    // Starts appending to path with the shared fields; false (logged) when the file cannot be opened.
    bool open(const std::filesystem::path& path, nlohmann::json shared);
    void close();
    // Appends one line; false when not open or the write failed.
    bool write(const nlohmann::json& event);

private:
    std::mutex mMutex;
    std::ofstream mFile;
    nlohmann::json mShared;
};

}  // namespace gb

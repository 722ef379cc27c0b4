#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace gb {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

// The debug log: lines at or above the level go to stderr, to an optional file and to every sink. A line longer
// than 2 KB is cut there and ends with the number of bytes cut.
// Safe to call from any thread; sinks are called under the log's lock, so a sink must not log.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void debug(std::string_view message) { write(LogLevel::Debug, message); }
    static void info(std::string_view message) { write(LogLevel::Info, message); }
    static void warning(std::string_view message) { write(LogLevel::Warning, message); }
    static void error(std::string_view message) { write(LogLevel::Error, message); }
    static void write(LogLevel level, std::string_view message);

    static void setLevel(LogLevel level);
    static LogLevel level();
    // Whether lines also go to stderr (tests silence it; the file and the sinks still receive them).
    static void setEchoToStderr(bool echo);
    // Lines below this level are kept off stderr only (a self-playing run keeps the console for its own story).
    static void setEchoLevel(LogLevel level);
    // Appends every line to the file; an empty path stops writing to a file.
    static void setFile(const std::filesystem::path& path);

    static int addSink(Sink sink);
    static void removeSink(int id);
};

}  // namespace gb

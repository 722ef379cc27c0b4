/*
 * Filters log lines by level and fans them out. write shortens the line before taking the lock,
 * then holds the lock while the line goes to stderr, the file and the sinks. The setters change
 * the shared state under the same mutex.
 */
#include "engine/Log.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <string>

namespace gb {
namespace {

struct LogState {
    std::mutex mutex;
    LogLevel level = LogLevel::Info;
    bool echo = true;
    LogLevel echoLevel = LogLevel::Debug;
    std::ofstream file;
    std::map<int, Log::Sink> sinks;
    int nextSinkId = 1;
};

// Built on the first call, so logging also works from the constructors of other static objects.
LogState& state() {
    static LogState s;
    return s;
}

const char* tag(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "[debug] ";
        case LogLevel::Info:
            return "[info] ";
        case LogLevel::Warning:
            return "[warning] ";
        case LogLevel::Error:
            return "[error] ";
    }
    return "";
}

// Longer lines are cut (at a character boundary) and say how much was cut: a line quoting a damaged megabyte
// of stored text stays readable.
constexpr std::size_t kMaxLineBytes = 2048;

// The result views either message or storage, so both must outlive it.
std::string_view cut(std::string_view message, std::string& storage) {
    if (message.size() <= kMaxLineBytes) return message;
    // Steps back over UTF-8 continuation bytes: if a three-byte character starts at 2047, byte
    // 2048 is a continuation, so end drops to 2047 and the whole character goes.
    std::size_t end = kMaxLineBytes;
    while (end > 0 && (static_cast<unsigned char>(message[end]) & 0xC0) == 0x80) --end;
    storage.assign(message.substr(0, end));
    storage += " ... [" + std::to_string(message.size() - end) + " bytes cut]";
    return storage;
}

}  // namespace

void Log::write(LogLevel level, std::string_view whole) {
    std::string storage;
    const std::string_view message = cut(whole, storage);
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    if (level < s.level) return;
    if (s.echo && level >= s.echoLevel) std::cerr << tag(level) << message << '\n';
    // Flushed line by line, so the lines before a crash reach the file.
    if (s.file.is_open()) s.file << tag(level) << message << '\n' << std::flush;
    // The mutex is not recursive: a sink that calls back into the log blocks on it.
    for (auto& [id, sink] : s.sinks) sink(level, message);
}

void Log::setLevel(LogLevel level) {
    std::lock_guard lock(state().mutex);
    state().level = level;
}

LogLevel Log::level() {
    std::lock_guard lock(state().mutex);
    return state().level;
}

void Log::setEchoToStderr(bool echo) {
    std::lock_guard lock(state().mutex);
    state().echo = echo;
}

void Log::setEchoLevel(LogLevel level) {
    std::lock_guard lock(state().mutex);
    state().echoLevel = level;
}

void Log::setFile(const std::filesystem::path& path) {
    std::lock_guard lock(state().mutex);
    LogState& s = state();
    // An open ofstream refuses a second open, so the old file is closed first.
    s.file.close();
    if (!path.empty()) s.file.open(path, std::ios::app);
}

int Log::addSink(Sink sink) {
    std::lock_guard lock(state().mutex);
    int id = state().nextSinkId++;
    state().sinks.emplace(id, std::move(sink));
    return id;
}

void Log::removeSink(int id) {
    std::lock_guard lock(state().mutex);
    state().sinks.erase(id);
}

}  // namespace gb

#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace gb::Korvane {

// The entry to the maker's logging library. This build's library writes every event as one JSON line
// ("event" = the operation's name, its arguments by name, the channel and a UTC time) to an analytics file.
// The application key is handed over at init and never written or logged. Events before init are dropped.
// Safe to call from any thread except init and onExit (main thread).
class AppLogger {
public:
    // The stage argument of every event.
    static constexpr const char* kStage = "@last";
    static constexpr const char* kBehaviourName = "AppLoggerBehaviour";
    static constexpr const char* kFileName = "analytics.jsonl";

    // Where init opens the analytics file; empty (the default): kFileName beside the profile's store, no file
    // for a profile kept in memory.
    static void setLogFile(std::filesystem::path path);

    // Once per session: opens the analytics file and creates the "AppLoggerBehaviour" object; a second call
    // only logs.
    static void init(const std::string& appKey, const std::string& appChannel);
    static void onStart();
    static void onEnd();
    // The application quits: reports it and ends the session (crash forwarding stops, the file closes).
    static void onExit();

    static void onEvent(const std::string& name, const std::string& stage);
    static void onSubStart(const std::string& stage);
    static void onSubEnd(const std::string& stage);
    static void onReward(const std::string& item, int count, const std::string& stage);
    static void onBalance(const std::string& name, const std::string& item, int value, const std::string& stage);
    static void onLevelUp(const std::string& name, const std::string& oldLevel, const std::string& newLevel,
                          const std::string& stage);
    static void onExchange(const std::string& item, int count, const std::string& stage);
    static void onError(const std::string& type, const std::string& msg);
    // Installs the crash forwarder, then records that reporting is on.
    static void enableCrashReport();

private:
    // Writes the event (named by "event") and logs a debug line of its name.
    static void send(const nlohmann::json& event);
    static std::filesystem::path logFile();
};

}  // namespace gb::Korvane

/*
 * Turns each logging call into a JSON event and passes it through send to the session's
 * AnalyticsLog. The session is one static object shared by all the calls: setLogFile stores a
 * path, init opens the log, and onExit closes it and allows a new init. Without an open file the
 * events are dropped with a debug line.
 */
#include "services/AppLogger.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/StoredSettings.h"
#include "services/AnalyticsLog.h"
#include "services/AppLoggerBehaviour.h"
#include "services/CrashHandler.h"

namespace gb::Korvane {
namespace {

struct Session {
    AnalyticsLog log;
    std::filesystem::path file;  // set by setLogFile
    bool initialised = false;    // main thread only
};

// The function-local static is built on first use, so setLogFile can run before init without
// depending on the start-up order of globals.
Session& session() {
    static Session s;
    return s;
}

}  // namespace

void AppLogger::setLogFile(std::filesystem::path path) {
    session().file = std::move(path);
}

void AppLogger::init(const std::string& appKey, const std::string& appChannel) {
    Session& s = session();
    if (s.initialised) {
        Log::warning("AppLogger.init不可以被多次调用，请检查代码");
        return;
    }
    s.initialised = true;
    // The log is opened before the first send, or the init event itself would be dropped. The
    // behaviour object comes last because its awake reports onStart, which needs the open log as
    // well.
    if (const std::filesystem::path file = logFile(); !file.empty()) {
        s.log.open(file, {{"channel", appChannel}});
    } else {
        Log::info("AppLogger: the profile is kept in memory; analytics events are not written");
    }
    // Records only whether a key was given, not the key.
    send({{"event", "init"}, {"keyed", !appKey.empty()}});
    Engine::current().scenes().activeScene().createObject(kBehaviourName).addComponent<AppLoggerBehaviour>();
}

void AppLogger::onStart() {
    send({{"event", "onStart"}});
}

void AppLogger::onEnd() {
    send({{"event", "onEnd"}});
}

// The exit event must be written before the log closes. Crash forwarding is shut down ahead of the
// close too, and clearing initialised lets a later init start a new session.
void AppLogger::onExit() {
    send({{"event", "onExit"}});
    CrashHandler::Shutdown();
    session().log.close();
    session().initialised = false;
}

void AppLogger::onEvent(const std::string& name, const std::string& stage) {
    send({{"event", "onEvent"}, {"name", name}, {"stage", stage}});
}

void AppLogger::onSubStart(const std::string& stage) {
    send({{"event", "onSubStart"}, {"stage", stage}});
}

void AppLogger::onSubEnd(const std::string& stage) {
    send({{"event", "onSubEnd"}, {"stage", stage}});
}

// The arguments become named fields: "coin", 5 and "@last" give event "onReward", item "coin",
// count 5 and stage "@last", to which the log adds the channel and the time.
void AppLogger::onReward(const std::string& item, int count, const std::string& stage) {
    send({{"event", "onReward"}, {"item", item}, {"count", count}, {"stage", stage}});
}

void AppLogger::onBalance(const std::string& name, const std::string& item, int value, const std::string& stage) {
    send({{"event", "onBalance"}, {"name", name}, {"item", item}, {"value", value}, {"stage", stage}});
}

void AppLogger::onLevelUp(const std::string& name, const std::string& oldLevel, const std::string& newLevel,
                          const std::string& stage) {
    send({{"event", "onLevelUp"}, {"name", name}, {"oldLevel", oldLevel}, {"newLevel", newLevel}, {"stage", stage}});
}

void AppLogger::onExchange(const std::string& item, int count, const std::string& stage) {
    send({{"event", "onExchange"}, {"item", item}, {"count", count}, {"stage", stage}});
}

void AppLogger::onError(const std::string& type, const std::string& msg) {
    send({{"event", "onError"}, {"type", type}, {"msg", msg}});
}

void AppLogger::enableCrashReport() {
    CrashHandler::Init();
    send({{"event", "enableCrashReport"}});
}

// The event must hold a string under "event", because at throws when the key is missing.
void AppLogger::send(const nlohmann::json& event) {
    const std::string name = event.at("event").get<std::string>();
    if (session().log.write(event))
        Log::debug("AppLogger." + name);
    else
        Log::debug("AppLogger." + name + " not recorded (no analytics file)");
}

// A path from setLogFile wins. Otherwise a profile at "save/profile.dat" gives
// "save/analytics.jsonl", and an empty profile path gives an empty result, which makes init skip
// the file.
std::filesystem::path AppLogger::logFile() {
    if (!session().file.empty()) return session().file;
    const std::filesystem::path& profile = Engine::current().settings().path();
    return profile.empty() ? std::filesystem::path() : profile.parent_path() / kFileName;
}

}  // namespace gb::Korvane

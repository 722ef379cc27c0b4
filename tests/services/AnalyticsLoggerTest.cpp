/*
 * Checks what AppLogger writes to its events file and when. Most tests call init, send events or
 * change the application's state, and compare the resulting JSON lines or captured log lines. They
 * cover the fields of each event, keeping the key out of all output, a repeated init, the
 * behaviour object that lives across scenes, and where the file lies when no path is set.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnalyticsFixture.h"
#include "engine/GameObject.h"
#include "services/AppLoggerBehaviour.h"

namespace gb::test {
namespace {

using Korvane::AppLogger;
using nlohmann::json;

class AnalyticsLoggerTest : public AnalyticsFixture {};

TEST_F(AnalyticsLoggerTest, EveryEventIsOneJsonLineWithItsArguments) {
    AppLogger::init(kKey, "TapTap");
    const std::string stage = AppLogger::kStage;
    AppLogger::onEvent("ShowOfflineAD", stage);
    AppLogger::onSubStart("ENDLESS");
    AppLogger::onSubEnd("ENDLESS");
    AppLogger::onReward("coin", 320, stage);
    AppLogger::onBalance("+coin", "summary", 320, stage);
    AppLogger::onLevelUp("MAINGUNLEVEL", "3", "4", stage);
    AppLogger::onExchange("Car7", 1, stage);
    AppLogger::onError("Exception", "boom\n\nBinary Image:\n");

    // init alone writes the first two lines. It records only that a key was given, as "keyed", and
    // not the key.
    const std::vector<json> expected = {
        {{"event", "init"}, {"keyed", true}},
        {{"event", "onStart"}},
        {{"event", "onEvent"}, {"name", "ShowOfflineAD"}, {"stage", "@last"}},
        {{"event", "onSubStart"}, {"stage", "ENDLESS"}},
        {{"event", "onSubEnd"}, {"stage", "ENDLESS"}},
        {{"event", "onReward"}, {"item", "coin"}, {"count", 320}, {"stage", "@last"}},
        {{"event", "onBalance"}, {"name", "+coin"}, {"item", "summary"}, {"value", 320}, {"stage", "@last"}},
        {{"event", "onLevelUp"}, {"name", "MAINGUNLEVEL"}, {"oldLevel", "3"}, {"newLevel", "4"}, {"stage", "@last"}},
        {{"event", "onExchange"}, {"item", "Car7"}, {"count", 1}, {"stage", "@last"}},
        {{"event", "onError"}, {"type", "Exception"}, {"msg", "boom\n\nBinary Image:\n"}},
    };
    const std::vector<json> written = events();
    ASSERT_EQ(written.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].dump());
        json stripped = written[i];
        EXPECT_EQ(stripped.value("channel", ""), "TapTap");
        // The time differs on each run, so only its presence is checked. Channel and time are then
        // erased so that the rest can be compared exactly, which also catches unexpected extra
        // fields.
        EXPECT_TRUE(stripped.contains("time"));
        stripped.erase("channel");
        stripped.erase("time");
        EXPECT_EQ(stripped, expected[i]);
    }
}

TEST_F(AnalyticsLoggerTest, KeyIsNeverWrittenOrLogged) {
    AppLogger::init(kKey, "Main");
    AppLogger::onEvent("ShowGetMoreCarAD", AppLogger::kStage);
    // Crash reporting, an error and a second init are included because each makes the logger write
    // or log more, giving the key further places to slip out.
    AppLogger::enableCrashReport();
    Log::error("something failed");
    driver->step();
    AppLogger::init(kKey, "Main");

    // Makes sure the error path really ran before its output is searched.
    ASSERT_FALSE(eventsNamed("onError").empty());
    EXPECT_EQ(text(file).find(kKey), std::string::npos);
    for (const std::string& line : log.lines()) EXPECT_EQ(line.find(kKey), std::string::npos) << line;
}

TEST_F(AnalyticsLoggerTest, InitWorksOnceAndCreatesTheBehaviour) {
    AppLogger::init(kKey, "Main");
    // The second call only warns: there is still one init event, one behaviour object, and the
    // channel stays "Main" instead of becoming "TapTap".
    AppLogger::init(kKey, "TapTap");

    EXPECT_EQ(eventsNamed("init").size(), 1u);
    EXPECT_EQ(events().back().value("channel", ""), "Main");
    EXPECT_EQ(log.warnings(), std::vector<std::string>{"AppLogger.init不可以被多次调用，请检查代码"});
    EXPECT_EQ(engine->scenes().findObjectsOfType<Korvane::AppLoggerBehaviour>().size(), 1u);
    GameObject* behaviour = engine->scenes().find(AppLogger::kBehaviourName);
    ASSERT_NE(behaviour, nullptr);
    EXPECT_NE(behaviour->getComponent<Korvane::AppLoggerBehaviour>(), nullptr);
}

TEST_F(AnalyticsLoggerTest, BehaviourStaysAcrossSceneLoads) {
    AppLogger::init(kKey, "Main");
    driver->step();
    // Loading a scene would normally remove the objects of the old one, so finding the behaviour
    // afterwards shows that it outlives its scene.
    driver->loadScene("Empty");
    EXPECT_NE(engine->scenes().find(AppLogger::kBehaviourName), nullptr);
}

TEST_F(AnalyticsLoggerTest, PauseAndResumeReportOnceEach) {
    AppLogger::init(kKey, "Main");
    driver->step();
    engine->setApplicationPaused(false);  // a resume while not paused sends nothing
    // Pausing writes onEnd and resuming writes onStart again, so a pause looks like the end of one
    // session and the start of the next. quit() then adds onExit.
    engine->setApplicationPaused(true);
    engine->setApplicationPaused(false);
    engine->quit();

    std::vector<std::string> order;
    for (const json& event : events()) order.push_back(event.value("event", ""));
    EXPECT_EQ(order, (std::vector<std::string>{"init", "onStart", "onEnd", "onStart", "onExit"}));
}

TEST_F(AnalyticsLoggerTest, FileLiesBesideTheProfileUnlessSet) {
    // Undoes the fixture's explicit path, which would otherwise take precedence over the profile's
    // folder.
    AppLogger::setLogFile({});
    // Replaces the in-memory engine with one whose settings live in a file, so that the logger has
    // a folder to write to.
    startEngine(StoredSettings::openFile(folder / "profile" / "profile.db"));
    AppLogger::init(kKey, "Main");
    AppLogger::onSubStart("ENDLESS");
    AppLogger::onExit();

    EXPECT_NE(text(folder / "profile" / AppLogger::kFileName).find("onSubStart"), std::string::npos);
}

TEST_F(AnalyticsLoggerTest, EventsWithoutAFileAreDroppedQuietly) {
    // The fixture's engine keeps its settings in memory, so once the path is cleared no location
    // is left for the file.
    AppLogger::setLogFile({});
    AppLogger::onEvent("ShowOfflineAD", AppLogger::kStage);  // before init
    AppLogger::init(kKey, "Main");                           // an in-memory profile: no file
    AppLogger::onEvent("ShowOfflineAD", AppLogger::kStage);

    EXPECT_TRUE(log.warnings().empty());
    EXPECT_TRUE(log.errors().empty());
    // The folder is still empty, and the next check covers the working directory, where a bare
    // file name would end up.
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    EXPECT_FALSE(std::filesystem::exists(AppLogger::kFileName));
}

}  // namespace
}  // namespace gb::test

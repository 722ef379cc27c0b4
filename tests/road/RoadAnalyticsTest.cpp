/*
 * Plays a battle up to its result window and compares the events in the analytics log with an
 * expected list. The logger writes to a temporary file, which is read back as JSON after the run.
 * The data singletons outlive the engine, so they are reset before and after the test.
 */
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "LoggedEvents.h"
#include "RoadCarFixture.h"
#include "road/FinityWarDataMgr.h"
#include "road/UIManagerData.h"
#include "services/AppLogger.h"

namespace gb::test {
namespace {

using Korvane::AppLogger;
using nlohmann::json;

// What a road battle reports to analytics from its start to the window that pays it.
class RoadAnalyticsTest : public RoadCarFixture {
protected:
    void SetUp() override {
        resetRun();
        // The process id keeps test processes that run side by side from writing to one file.
        file =
            std::filesystem::path(::testing::TempDir()) / ("road-analytics-" + std::to_string(::getpid()) + ".jsonl");
        std::filesystem::remove(file);
        // Set before the engine starts and before init, so the logger has its target from the
        // first event.
        AppLogger::setLogFile(file);
        RoadCarFixture::SetUp();
        AppLogger::init("0123456789abcdef0123456789ABCDEF", "Main");
    }
    void TearDown() override {
        // The logger lets go of the file before the engine is torn down and the file is removed.
        AppLogger::onExit();
        AppLogger::setLogFile({});
        RoadCarFixture::TearDown();
        std::filesystem::remove(file);
        resetRun();
    }
    static void resetRun() {
        DataInst<UserInfo>::Reset();
        DataInst<UIManagerData>::Reset();
        DataInst<FinityWarDataMgr>::Reset();
    }
    // The road's events written so far, without channel and time.
    std::vector<json> roadEvents() const {
        return LoggedEvents(file, {"onSubStart", "onSubEnd", "onReward", "onBalance"});
    }

    std::filesystem::path file;
};

TEST_F(RoadAnalyticsTest, ARunReportsItsStartAndItsEndWithTheCoinsItPaid) {
    struct Case {
        bool endless;
        const char* window;
    };
    for (Case c : {Case{true, "summary"}, Case{false, "result"}}) {
        SCOPED_TRACE(c.window);
        // Empties the log so that the second case sees no events of the first. This overload
        // throws on a missing file, so the logger must have created it by now.
        std::filesystem::resize_file(file, 0);
        if (c.endless)
            DataInst<FinityWarDataMgr>::Inst().FinityWarInit();
        else
            DataInst<FinityWarDataMgr>::Inst().IsFinity = false;
        openBattle();
        hud()->setCoinCount(40);
        // Zero health leads to the revive window. Cancelling it ends the run, and the following
        // second leaves time for the result window to pay the 40 coins.
        hero()->setCurblood(0);
        driver->step(2);
        ASSERT_TRUE(driver->tapObject("Canvas/Relife/Panel/Cancel"));
        driver->step(kSecond);
        const std::vector<json> expected = {
            {{"event", "onSubStart"}, {"stage", "ENDLESS"}},
            {{"event", "onSubEnd"}, {"stage", "ENDLESS"}},
            {{"event", "onReward"}, {"item", "coin"}, {"count", 40}, {"stage", "@last"}},
            {{"event", "onBalance"}, {"name", "+coin"}, {"item", c.window}, {"value", 40}, {"stage", "@last"}},
        };
        EXPECT_EQ(roadEvents(), expected);
    }
}

}  // namespace
}  // namespace gb::test

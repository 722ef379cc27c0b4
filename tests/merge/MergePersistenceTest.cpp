/*
 * Checks what the merge scene saves to the profile and how it reads it back after a restart, a
 * change of scene, a pause and a cold start. Some tests play a state, save it by quitting, leaving
 * or pausing, and compare the stored text or the reloaded scene; others plant stored values before
 * the load and check the fallback. Time away is made by moving the manual clock. The tests with a
 * case table call startFresh() for each case, so no case inherits another's profile.
 */
#include <string>
#include <vector>

#include "merge/MergeFixture.h"
#include "merge/MergePanels.h"

namespace gb::test {
namespace {

using MergePersistenceTest = MergeFixture;

TEST_F(MergePersistenceTest, RestartRestoresSlotsMoneyAndExperience) {
    loadAfterTutorial();
    putCar(0, 4);
    ASSERT_TRUE(dragToBattle(0));
    putCar(1, 7);
    // The type is set before the id, so that car 2 goes in as an unopened box and is saved with
    // that type.
    door(2).curDoorType = Door::DoorType::FLYBOX;
    door(2).setCarID(2);
    manager().setExp("30");
    // A new profile starts with 1000 coins, so the saved sum is 1000 + 234 = 1234.
    manager().AddCoin(ComputeStringInt(234));
    driver->step();
    restart();
    // One entry per slot, written as type_id: 2_4 is car 4 in battle, 1_7 car 7 in the garage, 4_2
    // the box with car 2 and 0_0 an empty slot.
    EXPECT_EQ(store().getString(UserInfo::DOORDATA), "2_4,1_7,4_2,0_0,");
    EXPECT_EQ(manager().money(), "1234");
    EXPECT_EQ(manager().exp(), "30");
    EXPECT_EQ(door(0).curDoorType, Door::DoorType::WarCar);
    EXPECT_EQ(door(0).carID(), 4);
    EXPECT_EQ(manager().warCarCount(), 1);
    EXPECT_EQ(driver->text("Canvas/WarCarCount/Text"), "1/4");
    EXPECT_EQ(door(1).curDoorType, Door::DoorType::DoorCar);
    EXPECT_EQ(door(1).carID(), 7);
    // An unopened box comes back as its car.
    EXPECT_EQ(door(2).curDoorType, Door::DoorType::DoorCar);
    EXPECT_EQ(door(2).carID(), 2);
    EXPECT_EQ(door(3).curDoorType, Door::DoorType::None);
}

TEST_F(MergePersistenceTest, LeavingTheSceneSaves) {
    loadAfterTutorial();
    putCar(0, 5);
    manager().AddCoin(ComputeStringInt(1));
    // No quit or pause happens here, so the values found below were saved by the change of scene
    // alone.
    ASSERT_TRUE(driver->tapObject("Canvas/BottomBar/Home"));
    driver->step();
    EXPECT_EQ(engine->scenes().activeScene().name(), "Home");
    EXPECT_EQ(store().getString(UserInfo::DOORDATA), "1_5,0_0,0_0,0_0,");
    EXPECT_EQ(store().getString(UserInfo::MYCOIN), "1001");
    ASSERT_TRUE(driver->tapObject("Canvas/Merge"));
    driver->step();
    EXPECT_EQ(manager().doors.at(0)->carID(), 5);
}

TEST_F(MergePersistenceTest, OfflineTimeIsOfferedFromFiveMinutes) {
    struct Case {
        const char* name;
        std::int64_t away;
        bool offered;
        std::string seconds;
        std::string hours;
    };
    // The limit is inclusive: 299 s offers nothing, 300 s does. 93784 is 86400 + 2*3600 + 3*60 +
    // 4; the seconds hold the whole sum, the text only the part after the full day.
    const Case cases[] = {
        {"299 s", 299, false, "", ""},
        {"300 s", 300, true, "300", "0小时5分钟0秒"},
        {"1 day 2 h 3 min 4 s", 93784, true, "93784", "2小时3分钟4秒"},
        {"clock set back", -3600, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startFresh();
        loadAfterTutorial();
        engine->setApplicationPaused(true);
        EXPECT_EQ(store().getString(UserInfo::DateOfExit), kStart.toText());
        driver->setNow(kStart.addSeconds(c.away));
        // The log keeps growing across cases, so the search below starts at this line count;
        // otherwise an offer logged by an earlier case would be found again.
        const size_t lines = log.lines().size();
        engine->setApplicationPaused(false);
        EXPECT_EQ(manager().timers().offlineCoinCount(), c.seconds);
        if (c.offered) {
            EXPECT_EQ(manager().timers().tatalHours(), c.hours);
        }
        EXPECT_EQ(logged("TafangOffline", lines), c.offered);
        // A save after the clock was set back keeps the later exit time.
        engine->setApplicationPaused(true);
        const DateTime expected = c.away < 0 ? kStart : kStart.addSeconds(c.away);
        EXPECT_EQ(store().getString(UserInfo::DateOfExit), expected.toText());
    }
}

TEST_F(MergePersistenceTest, APausedWindowStandsStillAndTheOfflineRewardPaysThePauseOnce) {
    loadAfterTutorial();
    putCar(0, 3);
    ASSERT_TRUE(dragToBattle(0));
    driver->step(60);
    // Taken just before the pause, as the values that ten minutes of paused frames must leave
    // unchanged.
    const std::string money = manager().money();
    const float boxTimer = manager().timers().times();
    engine->setApplicationPaused(true);
    // A desktop window keeps drawing frames while unfocused: ten minutes of them.
    for (int second = 1; second <= 600; ++second) {
        // Clock and frame time advance together by one second, so both a timer fed by frames and
        // one fed by the clock would show up if it ran on.
        driver->setNow(kStart.addSeconds(second));
        driver->step(1, 1.0f);
    }
    EXPECT_EQ(manager().money(), money);
    EXPECT_FLOAT_EQ(manager().timers().times(), boxTimer);
    engine->setApplicationPaused(false);
    EXPECT_EQ(manager().timers().offlineCoinCount(), "600");
}

TEST_F(MergePersistenceTest, AColdStartAfterFiveMinutesOffersTheOfflineReward) {
    struct Case {
        const char* name;
        std::int64_t away;
        int study;
        bool offered;
    };
    // The last case is away for an hour, well past the limit, but STUDY is 3 instead of 6, so
    // nothing is offered.
    const Case cases[] = {
        {"299 s", 299, 6, false},
        {"300 s", 300, 6, true},
        {"a day", 86400, 6, true},
        {"clock set back", -3600, 6, false},
        {"during the tutorial", 3600, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startFresh();
        store().setInt(UserInfo::STUDY, c.study);
        load();
        // The quit inside restart() saves the exit time while the clock is still at kStart; the
        // new engine then starts with the clock moved by `away`.
        restart(kStart.addSeconds(c.away));
        driver->step();
        EXPECT_EQ(MergePanels::isOfflineOpen(), c.offered);
        if (c.offered) {
            EXPECT_EQ(manager().timers().offlineCoinCount(), std::to_string(c.away));
        }
    }
}

TEST_F(MergePersistenceTest, BadExitTimeCountsAsAbsent) {
    // Planted before the load, so the scene meets text that is no date. It must log the key and
    // offer nothing, and the next pause replaces the text with a valid time.
    store().setString(UserInfo::DateOfExit, "yesterday at noon");
    loadAfterTutorial();
    putCar(0, 3);
    driver->step();
    engine->setApplicationPaused(false);
    EXPECT_EQ(manager().timers().offlineCoinCount(), "");
    EXPECT_TRUE(logged("DateOfExit"));
    engine->setApplicationPaused(true);
    EXPECT_EQ(store().getString(UserInfo::DateOfExit), kStart.toText());
    EXPECT_EQ(store().getString(UserInfo::DOORDATA), "1_3,0_0,0_0,0_0,");
    EXPECT_EQ(store().getString(UserInfo::MYCOIN), "1000");
}

TEST_F(MergePersistenceTest, MalformedSlotLayoutKeepsEveryValidEntry) {
    struct Case {
        const char* name;
        std::string stored;
        std::vector<int> ids;
        int warCars;
    };
    // An entry's place between the commas picks its slot, even if the entry is bad or empty:
    // "1_3,x_y,,1_5" fills slots 0 and 3 and leaves 1 and 2 empty. Ids 1 to 20 are accepted, and
    // entries past the fourth are dropped.
    const Case cases[] = {
        {"valid", "2_4,3_7,4_2,0_0,", {4, 7, 2, 0}, 1},
        {"empty text", "", {0, 0, 0, 0}, 0},
        {"garbage entries", "1_3,x_y,,1_5", {3, 0, 0, 5}, 0},
        {"unknown type", "9_3,1_4", {0, 4, 0, 0}, 0},
        {"id out of range", "1_21,1_-1,1_20,1_0", {0, 0, 20, 0}, 0},
        {"more entries than slots", "1_1,1_2,1_3,1_4,1_5,1_6,", {1, 2, 3, 4}, 0},
        {"no separator", "13,1_2", {0, 2, 0, 0}, 0},
        {"huge numbers", "1_99999999999999999999,1_2", {0, 2, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startFresh();
        store().setString(UserInfo::DOORDATA, c.stored);
        // Shows that a bad layout leaves the other saved values alone.
        store().setString(UserInfo::MYCOIN, "5000");
        loadAfterTutorial();
        EXPECT_EQ(ids(), c.ids);
        EXPECT_EQ(manager().warCarCount(), c.warCars);
        EXPECT_EQ(manager().money(), "5000");
    }
    // Checked after the loop because the log outlives the engines that startFresh() replaces.
    EXPECT_TRUE(logged("has no slot"));
    EXPECT_TRUE(logged("'x_y' is not a slot"));
}

TEST_F(MergePersistenceTest, BadStoredNumbersFallBack) {
    // Each bad value falls back by itself: level 0 becomes 1 with 50 experience to reach, and the
    // price becomes 101. Unreadable money counts as 0, not as the 1000 of a new profile.
    store().setInt(UserInfo::EXPLV, 0);
    store().setString(UserInfo::MYCOIN, "lots");
    store().setString(UserInfo::NeedMoneyKey(1), "cheap_1");
    loadAfterTutorial();
    EXPECT_EQ(manager().expLV(), 1);
    EXPECT_EQ(manager().maxExp, "50");
    EXPECT_EQ(manager().money(), "0");
    EXPECT_EQ(manager().needMoney(), "101");
}

TEST_F(MergePersistenceTest, AgeCheckLogsInWithAStoredInstallId) {
    load();
    // The id is made and stored on the first load; the restart below must reuse it instead of
    // making another.
    const std::string id = store().getString(AgeCheckService::kUserIdKey);
    EXPECT_EQ(id.size(), 6u);
    EXPECT_EQ(manager().ageCheckService.userId(), id);
    EXPECT_TRUE(manager().ageCheckService.config().realNameVerification);
    EXPECT_FALSE(manager().ageCheckService.config().showSwitchAccount);
    EXPECT_TRUE(logged("age check result 500"));
    restart();
    EXPECT_EQ(manager().ageCheckService.userId(), id);
    // A pause stops the age check service and resuming starts it again.
    engine->setApplicationPaused(true);
    EXPECT_FALSE(manager().ageCheckService.running());
    engine->setApplicationPaused(false);
    EXPECT_TRUE(manager().ageCheckService.running());
}

}  // namespace
}  // namespace gb::test

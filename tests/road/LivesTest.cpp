/*
 * Drives the life counter through the road menu. The tests write lives, cap, running timer and
 * exit date to the stored profile, open the menu, and read the outcome from InitScript, the store
 * and the canvas texts. Stored values go in before openMenu(), because that is when the time since
 * the exit date is credited. Time moves by large driver steps, by the clock while paused, or by a
 * later start time for a second engine.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "RoadMenuFixture.h"
#include "core/StoredDate.h"
#include "engine/Engine.h"
#include "road/LIFESAddCounter.h"

namespace gb {
namespace {

using test::RoadMenuFixture;

// The cases below work out with a period of 900 s: 1700 s away is one period plus 800 s.
constexpr float kPeriod = LIFESAddCounter::kTotalTimeForRestLife;

class LivesTest : public RoadMenuFixture {};

TEST_F(LivesTest, FirstStartWritesFiveOfFiveAndAnOldProfileKeepsItsLives) {
    ASSERT_TRUE(openMenu());
    EXPECT_EQ(store().getInt(UserInfo::Lifes), 5);
    EXPECT_EQ(store().getInt(UserInfo::MaxLife), 5);
    EXPECT_EQ(store().getInt(UserInfo::CAR), 1);
    EXPECT_EQ(store().getInt(UserInfo::ACTIVECHAPTER), 1);
    EXPECT_EQ(driver->text("Canvas/Lives/Bar/Count"), "5/5");

    // A profile whose first start is not complete yet (no language chosen) gets no second set of lives.
    startEngine(StoredSettings::inMemory());
    store().setInt(UserInfo::Lifes, 2);
    store().setInt(UserInfo::MaxLife, 5);
    ASSERT_TRUE(openMenu());
    EXPECT_EQ(InitScript::Lifes(), 2);
}

TEST_F(LivesTest, ReadOutShowsLivesOverCapAndZeroForAZeroCap) {
    struct Case {
        int lifes, cap;
        const char* text;
        float fill;
    };
    // The fill is lives over cap, held to 0..1: 3/5 gives 0.6, while 7/5 would be 1.4 and stops at
    // 1. A cap of 0 has no quotient and must still give an empty bar.
    const Case cases[] = {{3, 5, "3/5", 0.6f}, {0, 0, "0/0", 0}, {7, 5, "7/5", 1}, {0, 5, "0/5", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        startEngine(StoredSettings::inMemory());
        storeLives(c.lifes, c.cap);
        ASSERT_TRUE(openMenu());
        EXPECT_EQ(driver->text("Canvas/Lives/Bar/Count"), c.text);
        EXPECT_FLOAT_EQ(engine->scenes().find("Canvas/Lives/Bar/Fill")->getComponent<Image>()->fillAmount(), c.fill);
    }
}

TEST_F(LivesTest, SpendLifeTakesTheLastLifeThenRefusesWithTheLifeTip) {
    storeLives(1, 5);
    ASSERT_TRUE(openMenu());
    EXPECT_TRUE(InitScript::SpendLife(1));
    EXPECT_EQ(store().getInt(UserInfo::Lifes), 0);
    EXPECT_EQ(driver->text("Canvas/Lives/Bar/Count"), "0/5");
    EXPECT_FALSE(registry().IsOpen("LifeTip"));

    // Two refusals in a row: the count must not fall below 0, and the second must not add another
    // tip.
    EXPECT_FALSE(InitScript::SpendLife(1));
    EXPECT_FALSE(InitScript::SpendLife(1));
    EXPECT_EQ(InitScript::Lifes(), 0);
    ASSERT_TRUE(registry().IsOpen("LifeTip"));
    EXPECT_EQ(registry().GetOpenWin("LifeTip")->parent(), engine->scenes().find("Canvas"));
    int tips = 0;
    for (const auto& child : engine->scenes().find("Canvas")->children()) tips += child->name() == "LifeTip";
    EXPECT_EQ(tips, 1);
}

TEST_F(LivesTest, PlayRefillsOneLifePerPeriodUpToTheCap) {
    storeLives(3, 5);
    ASSERT_TRUE(openMenu());
    driver->step(89, 10);  // 890 s
    EXPECT_EQ(InitScript::Lifes(), 3);
    EXPECT_EQ(driver->text("Canvas/Lives/Timer"), "00:09");
    driver->step(1, 10);
    EXPECT_EQ(InitScript::Lifes(), 4);
    EXPECT_EQ(store().getInt(UserInfo::Lifes), 4);
    // 2000 s would cover two more periods, but one life fills the cap; from then on the timer
    // stays at 0 and its text is blank.
    driver->step(200, 10);
    EXPECT_EQ(InitScript::Lifes(), 5);
    EXPECT_EQ(InitScript::RestLifeTimer(), 0);
    EXPECT_EQ(driver->text("Canvas/Lives/Timer"), "");
}

TEST_F(LivesTest, TimeAwayCreditsEveryWholePeriodAndCarriesTheRest) {
    struct Case {
        int lifes;
        float rest;
        int away;
        int expectLifes;
        float expectRest;
    };
    // In the fifth case 300 s finish the running timer (3 lives), 900 of the other 1100 s give the
    // fourth life, and 200 s count toward the next. A stored rest of 0 below the cap stands for a
    // full period still to run. At the cap any surplus time is dropped.
    const Case cases[] = {
        {3, 0, 500, 3, kPeriod - 500},     // part of a period
        {3, 0, 1700, 4, kPeriod - 800},    // one life, 800 s carried
        {3, 0, 2000, 5, 0},                // both lives
        {4, 0, 1000, 5, 0},                // capped at the maximum
        {2, 300, 1400, 4, kPeriod - 200},  // the running timer first, then whole periods
        {3, 300, 100000, 5, 0},            // a long absence stops at the cap
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lifes << " lives, " << c.away << " s away");
        startEngine(StoredSettings::inMemory());
        storeLives(c.lifes, 5, c.rest);
        StoredDate::write(UserInfo::DateOfExit, kNow.addSeconds(-c.away));
        ASSERT_TRUE(openMenu());
        EXPECT_EQ(InitScript::Lifes(), c.expectLifes);
        EXPECT_EQ(store().getInt(UserInfo::Lifes), c.expectLifes);
        EXPECT_NEAR(InitScript::RestLifeTimer(), c.expectRest, 0.1);
    }
}

TEST_F(LivesTest, AClockSetBackOrABadDateGrantsNothing) {
    struct Case {
        const char* name;
        std::string dateOfExit;
    };
    const Case cases[] = {{"future date", kNow.addSeconds(86400).toText()}, {"bad text", "yesterday"}, {"none", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startEngine(StoredSettings::inMemory());
        storeLives(2, 5, 600);
        // Whatever the text, the 2 lives and the 600 s timer must come back as stored.
        store().setString(UserInfo::DateOfExit, c.dateOfExit);
        ASSERT_TRUE(openMenu());
        driver->step(10);
        EXPECT_EQ(InitScript::Lifes(), 2);
        EXPECT_NEAR(InitScript::RestLifeTimer(), 600, 1);
    }
}

TEST_F(LivesTest, PauseAndResumeCreditTheTimeAway) {
    storeLives(5, 5);
    ASSERT_TRUE(openMenu());
    // Falling from 5 to 3 starts a full period. 1000 s later one life is back and 100 s of the
    // next have run, so 800 s remain.
    ASSERT_TRUE(InitScript::SpendLife(2));
    driver->step();
    engine->setApplicationPaused(true);
    clock->advance(1000);
    engine->setApplicationPaused(false);
    driver->step();
    EXPECT_EQ(InitScript::Lifes(), 4);
    EXPECT_NEAR(InitScript::RestLifeTimer(), 2 * kPeriod - 1000, 0.5);
}

TEST_F(LivesTest, ARestartCreditsTheTimeTheGameWasClosed) {
    const std::filesystem::path file = tempPath("profile.db");
    std::filesystem::remove(file);
    startEngine(StoredSettings::openFile(file));
    storeLives(5, 5);
    registerBattle();
    ASSERT_TRUE(openMenu());
    playByTaps(1, 1);
    ASSERT_EQ(activeScene(), MainUIManager::kBattleScene);
    ASSERT_TRUE(InitScript::SpendLife(1));  // a play-again in the battle
    EXPECT_EQ(InitScript::Lifes(), 4);
    driver->step(6, 10);  // 60 s of play, then the game closes

    // The same file is opened with the clock 1060 s after the first start. After 60 s of play the
    // spent life had 840 s to go, so 1000 s away complete it.
    startEngine(StoredSettings::openFile(file), kNow.addSeconds(60 + 1000));
    ASSERT_TRUE(openMenu());
    EXPECT_EQ(InitScript::Lifes(), 5);
    engine.reset();
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace gb

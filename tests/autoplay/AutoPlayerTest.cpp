#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "AutoPlayFixture.h"
#include "autoplay/AutoPlayer.h"
#include "core/ComputeStringInt.h"
#include "core/DataInst.h"
#include "core/UserInfo.h"
#include "engine/SceneManager.h"
#include "engine/StoredSettings.h"

namespace gb::test {
namespace {

// Self-play on a fresh profile file, from the start screen, with a fixed seed; both modes are in the build.
class AutoPlayerTest : public AutoPlayFixture {
protected:
    void SetUp() override {
        mDir = std::filesystem::temp_directory_path() /
               ("gb-autoplay-" + std::to_string(::getpid()) + "-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        freshStart(777);
    }
    // Opens the game on a new profile file.
    void freshStart(std::uint32_t seed) {
        reset();
        told.clear();
        std::filesystem::remove_all(mDir);
        restart(seed);
    }
    // Opens the game again on the profile file as it stands.
    void restart(std::uint32_t seed = 777) { start(StoredSettings::openFile(mDir / "profile.db"), seed); }
    void TearDown() override {
        AutoPlayFixture::TearDown();
        std::filesystem::remove_all(mDir);
    }
    AutoPlaySummary play(double minutes) {
        AutoPlayer player(*driver);
        player.setNarration([this](const std::string& line) { told.push_back(line); });
        return player.play(minutes);
    }
    bool toldStartingWith(const std::string& start) const {
        return std::any_of(told.begin(), told.end(),
                           [&](const std::string& line) { return line.rfind(start, 0) == 0; });
    }

    std::vector<std::string> told;  // the narration

private:
    std::filesystem::path mDir;  // one per process and test: tests and work trees run side by side
};

TEST_F(AutoPlayerTest, TwoMinutesFromAFreshProfileFinishTheTutorialAndAgreeWithTheStoredProfile) {
    const AutoPlaySummary summary = play(2);

    const StoredSettings& stored = engine->settings();
    EXPECT_EQ(stored.getInt(UserInfo::STUDY), 6);  // the tutorial is done
    EXPECT_EQ(engine->scenes().activeScene().name(), "Home");
    EXPECT_GT(summary.highestCar(), 3);
    // The summary reads what the profile stores.
    EXPECT_EQ(summary.money(), ComputeStringInt(stored.getString(UserInfo::MYCOIN)).ToString());
    EXPECT_EQ(summary.level(), stored.getInt(UserInfo::EXPLV));
    EXPECT_EQ(summary.highestCar(), stored.getInt(UserInfo::ACTIVECARID));
    EXPECT_GT(summary.coinsEarned(), ComputeStringInt::Zero());
    // One sample per minute, starting at minute 0, and the last one matches the final level.
    ASSERT_EQ(summary.curve().size(), 3u);
    EXPECT_EQ(summary.curve().front().minute, 0);
    EXPECT_EQ(summary.curve().back().minute, 2);
    EXPECT_LE(summary.curve().back().highestCar, summary.highestCar());
    const std::string text = summary.text();
    EXPECT_NE(text.find("highest car " + std::to_string(summary.highestCar())), std::string::npos);
    EXPECT_NE(text.find("balance curve"), std::string::npos);
    // The minutes' incomes add up to the coins earned.
    ComputeStringInt income;
    for (const AutoPlaySummary::Sample& sample : summary.curve()) income = income + ComputeStringInt(sample.income);
    EXPECT_FALSE(income > summary.coinsEarned());
    EXPECT_GT(income, ComputeStringInt::Zero());
}

// Half an hour of play takes about 5 s in an optimised build but over a minute in a Debug sanitizer build;
// there the run stops after the first minutes and checks what they can show.
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__)
constexpr int kBalanceMinutes = 30;
#else
constexpr int kBalanceMinutes = 3;
#endif

// The balance goal, for several seeds: car 10 within the first half hour, a new car at least every four minutes, no
// minute after the tutorial earning less than a tenth of the build price, and a battle strip that shows a few enemies
// and never one war car over another.
TEST_F(AutoPlayerTest, HalfAnHourFromAFreshProfileReachesCarTenWithoutALongWall) {
    constexpr int kCarTenBy = 30, kLongestWait = 4;
    for (const std::uint32_t seed : {777u, 1u, 2024u, 90125u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        freshStart(seed);
        const AutoPlaySummary summary = play(kBalanceMinutes);

        const int car10 = summary.minuteReached(10);
        if (kBalanceMinutes >= kCarTenBy) {
            EXPECT_TRUE(car10 >= 0 && car10 <= kCarTenBy) << summary.text();
        }
        int fromCar = 0;
        EXPECT_LE(summary.longestWait(fromCar), kLongestWait) << "from car " << fromCar << "\n" << summary.text();
        ASSERT_EQ(summary.curve().size(), static_cast<size_t>(kBalanceMinutes) + 1);
        for (size_t i = 2; i < summary.curve().size(); ++i) {
            const AutoPlaySummary::Sample& s = summary.curve()[i];
            EXPECT_FALSE(ComputeStringInt(s.income) * ComputeStringInt(10) < ComputeStringInt(s.nextPrice))
                << "minute " << i << ": income " << s.income << ", build price " << s.nextPrice << "\n"
                << summary.text();
        }
        if (kBalanceMinutes >= kCarTenBy) {
            EXPECT_GE(summary.meanEnemiesInView(), 1.5) << summary.text();  // sampled from minute 2 on
        }
        EXPECT_EQ(summary.worstOverlap(), 0.0f) << summary.text();
    }
}

// Past the first minutes of merge play the player takes a road run and comes back to the merge mode; the
// summary's road figures agree with what the profile was paid.
TEST_F(AutoPlayerTest, ARoadRunBetweenMergeMinutesPaysItsCoinsAndReturnsToTheMergeMode) {
    const int roadCoinsBefore = DataInst<UserInfo>::Inst().myCoin();
    const double minutes = AutoPlayer::kFirstRoadRun + 1;
    const AutoPlaySummary summary = play(minutes);

    ASSERT_EQ(summary.runs().size(), 1u);
    const RoadRunPlayer::Run& run = summary.runs().front();
    EXPECT_TRUE(run.ended) << "the run did not end in its result window";
    EXPECT_EQ(run.level, 1);
    EXPECT_GE(run.pickups, 1);
    EXPECT_GT(run.coins, 0);
    EXPECT_EQ(summary.roadCoins(), run.coins);
    const StoredSettings& stored = engine->settings();
    EXPECT_GT(run.spent, 0) << "the player bought no upgrade with the 500 coins of a new profile";
    EXPECT_EQ(DataInst<UserInfo>::Inst().myCoin(), roadCoinsBefore - run.spent + run.coins);
    EXPECT_EQ(stored.getInt(UserInfo::EventCounterKeys(UserInfo::EventCounter::COIN).total), run.coins);
    EXPECT_GE(stored.getInt(UserInfo::EventCounterKeys(UserInfo::EventCounter::DESTROYPLAN).total), 1);
    // Back in the merge mode: the curve goes on to the last minute, then the player leaves for the start screen.
    ASSERT_EQ(summary.curve().size(), static_cast<size_t>(minutes) + 1);
    EXPECT_EQ(summary.curve().back().minute, static_cast<int>(minutes));
    EXPECT_EQ(engine->scenes().activeScene().name(), "Home");
    EXPECT_EQ(summary.money(), ComputeStringInt(stored.getString(UserInfo::MYCOIN)).ToString());
    const std::string text = summary.text();
    EXPECT_NE(text.find("road runs 1"), std::string::npos);
    EXPECT_NE(text.find(std::to_string(run.coins) + " coins earned"), std::string::npos);
    // The narration told the new car of the first minute and the run as it came.
    EXPECT_TRUE(toldStartingWith("minute 1: car ")) << ::testing::PrintToString(told);
    EXPECT_TRUE(toldStartingWith("minute 2: road run 1, level 1 " + std::string(run.won ? "won" : "lost")))
        << ::testing::PrintToString(told);
}

// The self-play survives what the game survives: a garage price too long to multiply quickly, a road wallet at
// the bottom of its range. Each plays through a road run and back.
TEST_F(AutoPlayerTest, HostileProfilesArePlayedThrough) {
    struct Case {
        const char* name;
        std::function<void(StoredSettings&)> spoil;
    };
    const Case cases[] = {
        {"car prices of 100,000 nines",
         [](StoredSettings& s) {
             s.setInt(UserInfo::STUDY, 6);
             for (int car = 1; car <= 20; ++car)
                 s.setString(UserInfo::NeedMoneyKey(car), std::string(100000, '9') + "_1");
         }},
        {"a road wallet at the smallest int", [](StoredSettings& s) { s.setInt(UserInfo::MYCOIN, INT_MIN); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.spoil(engine->settings());
        restart();
        const AutoPlaySummary summary = play(AutoPlayer::kFirstRoadRun + 1);
        EXPECT_EQ(engine->scenes().activeScene().name(), "Home");
        ASSERT_EQ(summary.runs().size(), 1u);
        EXPECT_GE(summary.runs().front().coins, 0) << "a run never loses coins";
        EXPECT_GE(summary.roadCoins(), 0);
        TearDown();
    }
}

}  // namespace
}  // namespace gb::test

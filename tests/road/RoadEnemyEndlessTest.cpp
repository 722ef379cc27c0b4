/*
 * Tests the endless mode, where a clock sets the difficulty, and the difficulty sets how often
 * waves come and which enemies may appear. The tests set the clock, or a timer that is due, by
 * hand instead of playing for minutes. They then run a few frames or call the spawner directly and
 * look at the cars that result.
 */
#include <gtest/gtest.h>

#include <set>

#include "RoadEnemyFixture.h"
#include "engine/Transform.h"
#include "road/AICar.h"

namespace gb {
namespace {

using test::RoadEnemyFixture;

class RoadEnemyEndlessTest : public RoadEnemyFixture {
protected:
    void SetUp() override {
        RoadEnemyFixture::SetUp();
        ASSERT_TRUE(loadBattle());
        war().FinityWarInit();
    }
    // The mode's update is called by hand before each engine step, so its timers and the scene
    // advance together.
    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            war().FinityWarUpdate();
            driver->step();
        }
    }
};

TEST_F(RoadEnemyEndlessTest, DifficultyRisesWithTheClockAndShortensWaves) {
    struct Case {
        float clock;
        int difficulty;
        float period;
    };
    // Difficulty is the clock divided by 5, rounded down and capped at 100: 14.9 gives 2, 15 gives
    // 3, and 600 would give 120 but stops at 100. The wave period bottoms out at 0.8.
    const Case cases[] = {{1, 0, 3.0f},    {14.9f, 2, 3.0f}, {15, 3, 2.8f},
                          {100, 20, 1.8f}, {170, 34, 0.8f},  {600, 100, 0.8f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clock);
        war().setFinityDuringTime(c.clock);
        EXPECT_EQ(war().LevelDiffcute(), c.difficulty);
        war().EnemyRateMgr(war().LevelDiffcute());
        EXPECT_NEAR(war().MaxRateTime, c.period, 1e-4);
    }
}

TEST_F(RoadEnemyEndlessTest, SpeedUpDoublesTheClock) {
    run(60);
    // A new run's clock starts at 1, so that is taken off to get the time that really passed.
    const float normal = war().FinityDuringTime() - 1;
    war().FinityWarInit();
    user().carSpeed = 2;
    run(60);
    EXPECT_NEAR(war().FinityDuringTime() - 1, 2 * normal, 1e-3);
}

TEST_F(RoadEnemyEndlessTest, LaterEnemiesJoinAsDifficultyRises) {
    struct Case {
        float clock;
        std::set<std::string> allowed;
    };
    const Case cases[] = {{1, {"AI1"}}, {9.9f, {"AI1"}}, {10, {"AI1", "AI2"}}, {24, {"AI1", "AI2", "AI3"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clock);
        std::set<std::string> seen;
        // The comparison at the end is exact, so there must be enough draws for each allowed enemy
        // to turn up at least once.
        for (int wave = 0; wave < 40; ++wave) {
            war().setFinityDuringTime(c.clock);
            war().MonsterList.clear();
            // Draws can use up the group list, so it is refilled when empty. Clearing the monster
            // list keeps earlier draws from affecting this one.
            if (war().EnemyGroupList.empty())
                war().EnemyGroupList = DataInst<ThreeToOneManager>::Inst().GetEnemyTxt(FinityWarDataMgr::kEnemyList);
            GameObject* enemy = war().CreateEnumy({0, 50}, 0, 0);
            ASSERT_NE(enemy, nullptr);
            seen.insert(enemy->name());
            RoadPool::Despawn(*enemy);
        }
        EXPECT_EQ(seen, c.allowed);
    }
}

TEST_F(RoadEnemyEndlessTest, WavesUseDistinctLanesAndStartAtFullHealth) {
    frozen = true;
    for (int wave = 0; wave < 30; ++wave) {
        // Clears the road first, so the cars found below belong to this wave alone.
        pool().despawnAll();
        // Makes a wave due on the next update.
        war().RateTime = 0;
        run(1);
        std::set<float> lanes;
        size_t cars = 0;
        for (AICar* car : engine->scenes().findObjectsOfType<AICar>()) {
            ++cars;
            lanes.insert(car->transform().position().x);
            EXPECT_EQ(car->curBlood(), car->maxBlood);
            const float y = car->transform().position().y;
            EXPECT_GE(y, 30);
            EXPECT_LT(y, 70);
        }
        EXPECT_GE(cars, 1u);
        EXPECT_LE(cars, 5u);
        // A set drops repeated positions, so equal sizes mean that no two cars share a lane.
        EXPECT_EQ(lanes.size(), cars);
    }
}

TEST_F(RoadEnemyEndlessTest, MissileCarriersComeAfterTwentySeconds) {
    frozen = true;
    // The missile timer is already due, so in the first run only the early clock holds the
    // carriers back. At 21 s they appear and the timer is set anew.
    war().MissileTime = 0;
    run(1);
    EXPECT_EQ(spawned("AICars/Missile"), 0u);
    war().setFinityDuringTime(21);
    run(1);
    EXPECT_GE(spawned("AICars/Missile"), 1u);
    EXPECT_GT(war().MissileTime, 7);
}

TEST_F(RoadEnemyEndlessTest, TablePickGivesEachIndexItsShare) {
    constexpr int kDraws = 5000;
    // One slot per weight, so the pick has to return an index from 0 to 4. The weights add up to
    // 100; index 2, with 30, should come up about 1500 times in 5000, within 100.
    std::vector<int> counts(5);
    for (int i = 0; i < kDraws; ++i) ++counts[static_cast<size_t>(FinityWarDataMgr::rand({10, 10, 30, 30, 20}, 100))];
    const double expected[] = {0.10, 0.10, 0.30, 0.30, 0.20};
    for (size_t i = 0; i < counts.size(); ++i) EXPECT_NEAR(counts[i] / double(kDraws), expected[i], 0.02) << i;
}

}  // namespace
}  // namespace gb

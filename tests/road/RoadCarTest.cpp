/*
 * Drives the real battle scene through the headless driver and checks the player's car: health,
 * gun levels, death, pausing, steering and hits. Upgrades and options reach the car through the
 * settings store. Restarting the engine gives a blank in-memory store, so a case restarts first,
 * then writes its settings, and opens the battle last.
 */
#include <limits>

#include "RoadCarFixture.h"
#include "engine/Transform.h"
#include "road/RoadProps.h"
#include "road/Shooting.h"

namespace gb::test {
namespace {

using State = HeroManager::GameState;

class RoadCarTest : public RoadCarFixture {};

TEST_F(RoadCarTest, HealthComesFromTheLifeLevelAndTheCarBonus) {
    struct Case {
        int car;
        int lifeLevel;
        int expected;
    };
    // Car 1 (no bonus) reads power1 of its level; car 2 reads power2 plus 5 %.
    const Case cases[] = {{1, 0, 100}, {2, 0, 109}};
    for (const Case& c : cases) {
        startEngine();
        store().setInt(UserInfo::CAR, c.car);
        store().setInt(UserInfo::UpgradeKey(UpgradeType::LIFE, c.car), c.lifeLevel);
        openBattle();
        EXPECT_EQ(hero()->maxBlood(), c.expected) << "car " << c.car;
        EXPECT_EQ(hero()->curblood(), c.expected);
    }
}

TEST_F(RoadCarTest, MainGunLevelSetsPowerAndBarrels) {
    struct Case {
        int level;
        int power;
        int barrels;
    };
    // The rows fit a cycle of four levels per barrel. Level 4 still has one barrel, with power up
    // from 10 to 16; level 5 gains a second barrel and drops back to 10. Level 13 has (13 - 1) / 4
    // = 3 extra barrels.
    const Case cases[] = {{1, 10, 1}, {4, 16, 1}, {5, 10, 2}, {13, 10, 4}};
    for (const Case& c : cases) {
        startEngine();
        store().setInt(UserInfo::UpgradeKey(UpgradeType::MAINGUN, 1), c.level);
        openBattle();
        Shooting* gun = hero()->mainGunShooting();
        ASSERT_NE(gun, nullptr);
        EXPECT_EQ(gun->power(), c.power) << "level " << c.level;
        EXPECT_EQ(gun->defaultGunCount(), c.barrels);
        EXPECT_EQ(gun->bulletFireTranses().size(), static_cast<size_t>(c.barrels));
    }
}

TEST_F(RoadCarTest, DeathEntersReliveOnceAndStopsTheRoad) {
    openBattle();
    // More damage than the car has health, so the value passed in is negative and must count as a
    // death just like zero.
    hero()->setCurblood(hero()->curblood() - 1000);
    EXPECT_EQ(hero()->curGameState(), State::RELIFE);
    EXPECT_EQ(store().getInt(UserInfo::HAVEDESTROYMYCAR), 1);
    // A further fatal blow during RELIFE raises the stored counter again but leaves the state as
    // it is.
    hero()->setCurblood(-5);
    EXPECT_EQ(store().getInt(UserInfo::HAVEDESTROYMYCAR), 2);
    EXPECT_EQ(hero()->curGameState(), State::RELIFE);
    const float distance = hud()->distance();
    driver->step(60);
    EXPECT_FLOAT_EQ(hud()->distance(), distance);
}

TEST_F(RoadCarTest, PauseOnlyFromDrivingOrBossAndResumeReturnsThere) {
    openBattle();
    hero()->SetGameState(State::BOSS);
    EXPECT_TRUE(hero()->Pause());
    EXPECT_EQ(hero()->curGameState(), State::PAUSE);
    // Asking for GAMING while paused restores the state from before the pause, here BOSS, so a
    // window need not know what it interrupted.
    hero()->SetGameState(State::GAMING);  // a resume from any window
    EXPECT_EQ(hero()->curGameState(), State::BOSS);

    for (State finished : {State::RELIFE, State::GAMEOVER, State::SUCCESS}) {
        startEngine();
        openBattle();
        hero()->SetGameState(finished);
        EXPECT_FALSE(hero()->Pause());
        // A finished run also refuses PAUSE when it is set directly, without going through
        // Pause().
        hero()->SetGameState(State::PAUSE);
        EXPECT_EQ(hero()->curGameState(), finished);
    }
}

TEST_F(RoadCarTest, DragMovesTheCarWithSensitivityAndStaysOnTheRoad) {
    auto driftAfterDrag = [this](float sensitivity, float pixels) {
        startEngine();
        store().setFloat(UserInfo::SENSITIVITY, sensitivity);
        openBattle();
        const float start = hero()->transform().position().x;
        driver->drag({100, 700}, {100 + pixels, 700}, 10);
        // Gives the car a second to settle before its position is read.
        driver->step(60);
        return hero()->transform().position().x - start;
    };
    const float slow = driftAfterDrag(0, 40);
    const float fast = driftAfterDrag(1, 40);
    EXPECT_GT(slow, 0.5f);
    EXPECT_GT(fast, slow * 2);
    // A 500 pixel drag would leave the road, so the clamp decides the result. The equality also
    // relies on the car starting at x = 0.
    EXPECT_FLOAT_EQ(driftAfterDrag(1, 500), HeroManager::kClampX);
}

TEST_F(RoadCarTest, EnemyBulletsHurtUnlessSpeedingUp) {
    openBattle();
    const int full = hero()->curblood();
    GameObject* shot =
        engine->pools().spawn(HeroManager::kPool, "AI_bullet02", nullptr, hero()->transform().position());
    ASSERT_NE(shot, nullptr);
    driver->step();
    EXPECT_LT(hero()->curblood(), full);
    // The baseline is taken after the first hit, so the second shot must change nothing while the
    // speed-up lasts.
    const int hurt = hero()->curblood();
    RoadProps::SetProp(PropType::SPEEDUP);
    engine->pools().spawn(HeroManager::kPool, "AI_bullet02", nullptr, hero()->transform().position());
    driver->step();
    EXPECT_EQ(hero()->curblood(), hurt);
    EXPECT_EQ(DataInst<UserInfo>::Inst().carSpeed, 2);
}

}  // namespace
}  // namespace gb::test

/*
 * Plays the battle strip frame by frame to check when a missile barrage starts, what it removes
 * and how it behaves while the game is paused. The lane spawners are disabled once the scene has
 * loaded, so the enemies are the ones a test places itself. Results are read from the pool's
 * spawned counts and from the manager's isMissile flag, which drops to false at a launch and comes
 * back later.
 */
#include <vector>

#include "BattleFixture.h"
#include "merge/TafangAIBorn.h"
#include "merge/TafangMissile.h"

namespace gb {
namespace {

using test::BattleFixture;

class BattleMissileTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        load();
        for (TafangAIBorn* born : engine->scenes().findObjectsOfType<TafangAIBorn>()) born->setEnabled(false);
    }
    size_t missiles() { return pool().spawnedCount("TafangMissile"); }
    size_t launchPoints() { return manager().missileBornParent->gameObject().childCount(); }
};

// Heights 201 and 200 pin the launch line: a frame after the first enemy nothing flies, a frame
// after the second there is one missile per launch point.
TEST_F(BattleMissileTest, AnEnemyNearTheGarageLaunchesOneBarrageAtATime) {
    spawnEnemy("AI1", "50", {0, 201});
    driver->step();
    EXPECT_EQ(missiles(), 0u) << "above the line nothing is launched";
    spawnEnemy("AI2", "50", {300, 200});
    driver->step();
    ASSERT_GT(launchPoints(), 0u);
    EXPECT_EQ(missiles(), launchPoints());
    EXPECT_FALSE(manager().isMissile);
    spawnEnemy("AI3", "50", {-300, 150});
    driver->step(30);
    EXPECT_EQ(missiles(), launchPoints()) << "no second barrage while the first is in the air";
    ASSERT_TRUE(driver->stepUntil([&] { return manager().isMissile; }, 600));
    // Fewer missiles than launch points remain when the flag returns, so no new barrage has begun
    // by then.
    EXPECT_LT(missiles(), launchPoints());
}

TEST_F(BattleMissileTest, AMissileRemovesAnEnemyWithoutReward) {
    // Both start at zero, so even the smallest reward would change the strings compared below.
    manager().setMoney("0");
    manager().setExp("0");
    TafangAICar& car = spawnEnemy("AI1", "50", {0, 500});
    GameObject* missile = engine->pools().spawn("Cars", "TafangMissile", &manager().myCarsParent->gameObject(),
                                                car.transform().position());
    ASSERT_NE(missile, nullptr);
    EXPECT_EQ(missile->layer(), TafangMissile::kLayer);
    driver->step();
    EXPECT_TRUE(car.isDead());
    EXPECT_FALSE(car.gameObject().activeSelf());
    EXPECT_EQ(manager().money(), "0");
    EXPECT_EQ(manager().exp(), "0");
    EXPECT_EQ(pool().spawnedCount("Effects/TafangBlast"), 1u);
}

// Enemies only drive straight down from their spawner; one that no missile touches would drive on below the
// strip for ever, and the war cars, which aim at the oldest enemies, would stop earning.
TEST_F(BattleMissileTest, ABarrageClearsEveryLaneTheSpawnersUse) {
    std::vector<TafangAICar*> cars;
    for (TafangAIBorn* born : engine->scenes().findObjectsOfType<TafangAIBorn>()) {
        TafangAICar& car = spawnEnemy("AI1", "50", {0, 150});
        // Only x is taken from the spawner, in world space; y stays at the height given above,
        // which is under the launch line, so the first step launches.
        car.transform().setPosition({born->transform().position().x, car.transform().position().y});
        cars.push_back(&car);
    }
    ASSERT_FALSE(cars.empty());
    driver->step();
    ASSERT_FALSE(manager().isMissile);
    ASSERT_TRUE(driver->stepUntil([&] { return manager().isMissile; }, 600));
    for (size_t lane = 0; lane < cars.size(); ++lane) EXPECT_TRUE(cars[lane]->isDead()) << "lane " << lane;
}

TEST_F(BattleMissileTest, PauseStopsTheStripButNotTheMissiles) {
    auto* born = engine->scenes().find("Canvas/AIBorns/AIBorn0")->getComponent<TafangAIBorn>();
    born->setEnabled(true);
    TafangAICar& car = spawnEnemy("AI1", "50", {0, 1000});
    TafangMyCar& warCar = sendWarCar(1);
    driver->step(40);
    TafangBullet* bullet = nullptr;
    // The parent also holds the war car, hence the component test.
    for (const auto& child : manager().myCarsParent->gameObject().children())
        if (auto* b = child->getComponent<TafangBullet>(); b && child->activeSelf()) bullet = b;
    ASSERT_NE(bullet, nullptr);
    GameObject* missile = engine->pools().spawn("Cars", "TafangMissile", &manager().myCarsParent->gameObject());
    missile->rectTransform()->setAnchoredPosition({-480, 0});  // clear of the enemy

    user().isPause = true;
    // Timers and positions are recorded after the pause is set and before the next step, so the
    // comparisons cover paused frames only.
    const float bornTimes = born->times, carTimes = warCar.times;
    const Vec2 carAt = car.transform().position(), bulletAt = bullet->transform().position();
    const Vec2 missileAt = missile->transform().position();
    driver->step(30);
    EXPECT_EQ(born->times, bornTimes);
    EXPECT_EQ(warCar.times, carTimes);
    EXPECT_EQ(car.transform().position(), carAt);
    EXPECT_EQ(bullet->transform().position(), bulletAt);
    // 30 frames are half a second, and 0.5 s at 5 units a second gives 2.5.
    EXPECT_NEAR(missile->transform().position().y - missileAt.y, 2.5f, 0.01f) << "5 units a second";

    user().isPause = false;
    driver->step();
    EXPECT_GT(born->times, bornTimes);
    EXPECT_GT(bullet->transform().position().y, bulletAt.y);
}

}  // namespace
}  // namespace gb

/*
 * Checks the fights with enemy cars and bosses: damage, the health bar, drops, score, and the
 * timing of boss shots. Enemies come from the road pool, while bosses are instantiated directly
 * and are destroyed at the end instead of being returned. Most outcomes are read from how many
 * objects of a kind the pool has spawned and from the fixture's counters. Firing patterns are
 * checked by stepping a known number of frames, 60 to the second.
 */
#include <gtest/gtest.h>

#include <map>

#include "RoadEnemyFixture.h"
#include "engine/BoxCollider2D.h"
#include "engine/Transform.h"
#include "road/AICar.h"
#include "road/BossBulletManager.h"
#include "road/ShotController.h"
#include "road/ShotPattern.h"

namespace gb {
namespace {

using test::RoadEnemyFixture;

class RoadEnemyCombatTest : public RoadEnemyFixture {
protected:
    void SetUp() override {
        RoadEnemyFixture::SetUp();
        ASSERT_TRUE(loadBattle());
    }
    // Steps a frame before handing out the car, so its components have run once. The check is an
    // EXPECT because ASSERT cannot be used in a function that returns a value.
    AICar& spawnCar(const std::string& name, Vec2 at = {0, 10}) {
        GameObject* car = RoadPool::Spawn("AICars/" + name, at);
        EXPECT_NE(car, nullptr);
        driver->step();
        return *car->getComponent<AICar>();
    }
};

TEST_F(RoadEnemyCombatTest, DestroyedEnemyCountsAndDropsByItsKind) {
    struct Case {
        const char* car;
        const char* drop;
        size_t minDrops, maxDrops;
        bool staysOnRoad;
        int score;
    };
    // The number of moneys varies between 3 and 7, so drops are given as a range; the other rows
    // expect exactly one.
    const Case cases[] = {
        {"AI8", "Diamond", 1, 1, false, 1},       // DIAMOND
        {"AI5", "moneys", 3, 7, false, 1},        // VERYMONEY
        {"AI6", "LifeUp", 1, 1, false, 1},        // BLOOD
        {"AI3", "OilExplosion", 1, 1, false, 1},  // OIL
        {"AI7", "Explosion02", 1, 1, true, 0},    // GASOLINE: explodes, keeps driving
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.car);
        startEngine();
        ASSERT_TRUE(loadBattle());
        AICar& car = spawnCar(c.car);
        EXPECT_FALSE(car.bloodManager->activeSelf());
        // The bar is hidden at full health and appears with the first damage. Its horizontal scale
        // is the health left as a fraction, so half the health gives 0.5.
        car.setCurBlood(car.maxBlood / 2);
        EXPECT_TRUE(car.bloodManager->activeSelf());
        EXPECT_FLOAT_EQ(car.lan->localScale().x, 0.5f);
        car.setCurBlood(0);
        // The GASOLINE car counts as destroyed too, although it stays active and adds no score.
        EXPECT_EQ(destroyedCount(), 1);
        EXPECT_GE(pool().spawnedCount(c.drop), c.minDrops);
        EXPECT_LE(pool().spawnedCount(c.drop), c.maxDrops);
        EXPECT_EQ(car.gameObject().activeSelf(), c.staysOnRoad);
        EXPECT_EQ(numbers.score, c.score);
    }
}

TEST_F(RoadEnemyCombatTest, EnemyCarsDropFromTheWeightedTable) {
    // The shares add up to 1, so a kill is expected to drop one pickup.
    const std::map<std::string, double> table = {{"Dollar", 0.61},  {"moneys", 0.15}, {"Double", 0.05},
                                                 {"SpeedUp", 0.05}, {"Magnet", 0.10}, {"HurtUp", 0.04}};
    // Enough kills for the tolerance of 0.025 to mean something: Dollar is expected 1220 times,
    // give or take 50.
    constexpr int kKills = 2000;
    for (int i = 0; i < kKills; ++i) spawnCar("AI1").setCurBlood(0);
    EXPECT_EQ(destroyedCount(), kKills);
    EXPECT_EQ(numbers.score, kKills);
    EXPECT_EQ(spawned("AICars/AI1"), 0u);
    for (const auto& [pickup, share] : table)
        EXPECT_NEAR(pool().spawnedCount(pickup) / double(kKills), share, 0.025) << pickup;
}

TEST_F(RoadEnemyCombatTest, PlayerBulletsHurtAndKillOnContact) {
    // The hook decides what counts as a player bullet: an object named Hero does 60 damage and any
    // other does 0.
    RoadRun::hooks().heroBulletPower = [](GameObject& bullet) {
        return std::optional<int>(bullet.name() == "Hero" ? 60 : 0);
    };
    frozen = true;
    AICar& car = spawnCar("AI1");
    auto fire = [&] {
        GameObject& bullet = engine->scenes().activeScene().createObject("Hero");
        bullet.setLayer(AICar::kBulletLayer);
        bullet.addComponent<BoxCollider2D>().setIsTrigger(true);
        bullet.transform().setPosition(car.transform().position());
        driver->step(2);
    };
    fire();
    // 100 - 60 = 40. The bullet overlaps the car for two frames, so this also shows that one
    // bullet hurts once.
    EXPECT_EQ(car.curBlood(), 40);
    EXPECT_EQ(destroyedCount(), 0);
    fire();
    EXPECT_EQ(destroyedCount(), 1);
    EXPECT_FALSE(car.gameObject().activeSelf());
}

TEST_F(RoadEnemyCombatTest, DestroyedBossWinsTheRunAndIsNotPooled) {
    GameObject* boss = engine->resources().instantiate("Boss/MiniBoss1");
    ASSERT_NE(boss, nullptr);
    driver->step();
    // The handle turns empty when the object is destroyed, whereas a boss returned to a pool would
    // leave it set. The raw pointer must not be used after the kill.
    Handle<GameObject> handle = boss;
    boss->getComponent<AICar>()->setCurBlood(0);
    EXPECT_TRUE(won);
    EXPECT_FALSE(handle);
    EXPECT_EQ(destroyedCount(), 1);
}

TEST_F(RoadEnemyCombatTest, BossPatternsFireTheirListInOrderAndLoop) {
    GameObject* boss = engine->resources().instantiate("Boss/Boss4");  // Fan5, Spiral6, Aimed1
    ASSERT_NE(boss, nullptr);
    driver->step();
    ShotController* shots = boss->getComponent<ShotController>();
    ASSERT_NE(shots, nullptr);
    ASSERT_EQ(shots->entries().size(), 3u);
    std::vector<ShotPattern*> patterns;
    for (auto& entry : shots->entries()) {
        ASSERT_TRUE(entry.pattern);
        EXPECT_EQ(entry.afterDelay, 5);
        EXPECT_TRUE(entry.pattern->gameObject().isChildOf(*boss));
        patterns.push_back(entry.pattern.get());
    }
    EXPECT_EQ(patterns[0]->gameObject().name(), "Fan5");
    auto shotsAt = [&] { return std::vector<int>{patterns[0]->shots(), patterns[1]->shots(), patterns[2]->shots()}; };
    driver->step(54);  // 0.9 s: the start delay has not passed
    EXPECT_EQ(shotsAt(), (std::vector<int>{0, 0, 0}));
    // Now 1.1 s in, past the start delay of one second, so the first pattern has fired. With 5 s
    // after each entry the next ones follow at about 6.1 and 11.1 s, and the list starts over at
    // 16.1 s.
    driver->step(12);
    EXPECT_EQ(shotsAt(), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(pool().spawnedCount("BossBullet/Bullet"), 5u);
    driver->step(5 * 60);
    EXPECT_EQ(shotsAt(), (std::vector<int>{1, 1, 0}));
    driver->step(5 * 60);
    EXPECT_EQ(shotsAt(), (std::vector<int>{1, 1, 1}));
    driver->step(5 * 60);
    EXPECT_EQ(shotsAt(), (std::vector<int>{2, 1, 1}));
}

TEST_F(RoadEnemyCombatTest, AddBossBulletReplacesTheListAndEmptyTypeKeepsIt) {
    GameObject* boss = engine->resources().instantiate("Boss/Boss4");
    driver->step();
    BossBulletManager& manager = *boss->getComponent<BossBulletManager>();
    // An empty type leaves the three entries in place, while a named type below replaces the whole
    // list.
    manager.AddBossBullet("");
    EXPECT_EQ(boss->getComponent<ShotController>()->entries().size(), 3u);
    manager.AddBossBullet("Ring12");
    ASSERT_EQ(boss->getComponent<ShotController>()->entries().size(), 1u);
    // Just over the one-second start delay, enough for a single ring of 12 bullets.
    driver->step(61);
    EXPECT_EQ(pool().spawnedCount("BossBullet/Bullet"), 12u);
}

TEST_F(RoadEnemyCombatTest, BossBobsTwoUnitsAroundItsStart) {
    GameObject* boss = engine->resources().instantiate("Boss/MiniBoss1");
    // Placed before the first step, so that the boss swings around 28: two units either way gives
    // 26 to 30.
    boss->transform().setPosition({0, 28});
    float low = 28, high = 28;
    // Twelve seconds must cover both ends of the swing, since the lowest and highest points are
    // collected frame by frame.
    for (int frame = 0; frame < 12 * 60; ++frame) {
        driver->step();
        low = std::min(low, boss->transform().position().y);
        high = std::max(high, boss->transform().position().y);
    }
    EXPECT_NEAR(high, 30, 0.05);
    EXPECT_NEAR(low, 26, 0.05);
}

}  // namespace
}  // namespace gb

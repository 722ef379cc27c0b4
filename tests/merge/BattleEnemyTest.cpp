/*
 * Plays the enemy side of the merge battle frame by frame: how enemies are spawned, hit, frozen,
 * killed and paid for, and what is shown meanwhile. The fixture loads the battle and switches the
 * spawners off, so a test meets the enemies it places itself unless it enables a spawner. Most
 * tests place an enemy, aim a bullet at it or set its health, step the driver and then read the
 * manager's money, the enemy's state and the objects on screen. Effects, coins and blasts come
 * from pools, so searches among children skip the inactive ones.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "BattleFixture.h"
#include "engine/BoxCollider2D.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "merge/TafangAIBorn.h"
#include "merge/TafangEffect.h"
#include "merge/TafangFormula.h"

namespace gb {
namespace {

using test::BattleFixture;

class BattleEnemyTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        load();
        stopSpawners();
    }
    void stopSpawners() {
        for (TafangAIBorn* born : engine->scenes().findObjectsOfType<TafangAIBorn>()) born->setEnabled(false);
    }
    std::string money() { return manager().money(); }
    size_t spawned(const char* path) { return pool().spawnedCount(path); }
    // Takes two opposite corners as the smallest and largest point, so it fits only objects that
    // are not rotated. The path must exist, for the result of find is not checked.
    Rect worldRect(const std::string& path) {
        const std::array<Vec2, 4> c = engine->scenes().find(path)->rectTransform()->worldCorners();
        return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
    }
};

TEST_F(BattleEnemyTest, EnemyHealthFollowsTheLevel) {
    struct Case {
        int level;
        int lowest;
        int highest;
    };
    // At level 1 the health runs over the 9 values from 1 to 9; at level 3 over the 29 multiples
    // of 4 from 4 to 116.
    for (const Case& c : {Case{1, 1, 9}, Case{3, 4, 116}}) {
        manager().setExpLV(c.level);
        std::set<int> seen;
        // With so few values, 400 draws make it very likely that both ends are seen, which the
        // exact checks of lowest and highest rely on.
        for (int i = 0; i < 400; ++i) seen.insert(std::stoi(TafangFormula::getAIBlood()));
        EXPECT_EQ(*seen.begin(), c.lowest) << "level " << c.level;
        EXPECT_EQ(*seen.rbegin(), c.highest) << "level " << c.level;
        for (int blood : seen) EXPECT_EQ(blood % (c.level == 1 ? 1 : 4), 0);
    }
}

TEST_F(BattleEnemyTest, SpawnerPlacesAFreshEnemyAtItsPoint) {
    auto* born = engine->scenes().find("Canvas/AIBorns/AIBorn0")->getComponent<TafangAIBorn>();
    born->setEnabled(true);
    // The first wait may be as short as 0 and at most 10 seconds; the range from kMinInterval to
    // kMaxInterval applies to the waits drawn after a spawn.
    EXPECT_GE(born->createAITime, 0);
    EXPECT_LE(born->createAITime, 10);
    // Eleven seconds of 60 frames, one second more than the longest first wait.
    ASSERT_TRUE(driver->stepUntil([&] { return !manager().aiCars.empty(); }, 11 * 60));
    EXPECT_GE(born->createAITime, TafangAIBorn::kMinInterval);
    EXPECT_LE(born->createAITime, TafangAIBorn::kMaxInterval);
    TafangAICar* car = liveEnemies().at(0);
    const int blood = std::stoi(car->maxBlood);
    EXPECT_GE(blood, 1);
    EXPECT_LE(blood, 9);
    EXPECT_EQ(car->curBlood(), car->maxBlood);
    EXPECT_FALSE(car->isIce());
    EXPECT_EQ(car->gameObject().parent(), &manager().aiCarsParent->gameObject());
    // Only x is compared, as the enemy drives down its lane and y does not stay at the spawn
    // point.
    EXPECT_NEAR(car->transform().position().x, born->transform().position().x, 1e-3);
    EXPECT_EQ(driver->text("Canvas/AICars/" + car->gameObject().name() + "/bloodStr"),
              car->maxBlood + "/" + car->maxBlood);
}

// The wait before a lane's next enemy follows how far the best car reached is ahead of the level: a little shorter
// while the war cars far outclass the enemies, the plain range in between, half as long once the level has caught
// up; before the first merge there is no best car and the range is the plain one.
TEST_F(BattleEnemyTest, TheSpawnIntervalFollowsHowFarTheBestCarIsAheadOfTheLevel) {
    struct Case {
        int bestCar;
        int level;
        float pace;
    };
    // What counts is the best car minus the level. Leads of 6 and 5 give 0.7, leads of 4 and 2
    // give the plain range, and leads of 1 and -2 give half. The first row would be a lead of -1,
    // but car 0 means there is no best car yet.
    const Case cases[] = {
        {0, 1, 1}, {8, 2, 0.7f}, {7, 2, 0.7f}, {6, 2, 1}, {4, 2, 1}, {3, 2, 0.5f}, {5, 7, 0.5f},
    };
    auto* born = engine->scenes().find("Canvas/AIBorns/AIBorn1")->getComponent<TafangAIBorn>();
    born->setEnabled(true);
    for (const Case& c : cases) {
        SCOPED_TRACE("best car " + std::to_string(c.bestCar) + ", level " + std::to_string(c.level));
        store().setInt(UserInfo::ACTIVECARID, c.bestCar);
        store().setInt(UserInfo::EXPLV, c.level);  // stored first: no level-up window
        manager().setExpLV(c.level);
        float shortest = 1e9f, longest = 0;
        for (int spawn = 0; spawn < 30; ++spawn) {
            // Setting the elapsed time to the whole wait makes a spawn due in the next step, which
            // also draws a new wait at the current pace. The wait is therefore read after the
            // step, never before it.
            born->times = born->createAITime;
            driver->step();
            shortest = std::min(shortest, born->createAITime);
            longest = std::max(longest, born->createAITime);
            // The new enemy has to go at once, or it would sit in the lane entry and hold back the
            // next spawn.
            for (TafangAICar* enemy : liveEnemies()) enemy->DestroyEnermy(true, false);
        }
        EXPECT_GE(shortest, TafangAIBorn::kMinInterval * c.pace - 1e-3f);
        EXPECT_LE(longest, TafangAIBorn::kMaxInterval * c.pace + 1e-3f);
        // Thirty draws spread over most of the range, so a range of another pace shows.
        EXPECT_LT(shortest, (TafangAIBorn::kMinInterval + 2) * c.pace);
        // The bounds above would also pass for a narrower range; this one and the line before it
        // demand draws within 2 * pace of both ends.
        EXPECT_GT(longest, (TafangAIBorn::kMaxInterval - 2) * c.pace);
    }
}

// A spawn that falls due while an enemy still sits in the lane's entry waits until that enemy has driven on; the
// enemy it then places shows its health text inside the battle zone, below the top bar.
TEST_F(BattleEnemyTest, ASpawnerWaitsForItsLaneEntryAndShowsHealthBelowTheTopBar) {
    GameObject* point = engine->scenes().find("Canvas/AIBorns/AIBorn2");
    auto* born = point->getComponent<TafangAIBorn>();
    struct Case {
        float below;  // how far below the spawn point an enemy of the lane sits, in enemy heights
        bool clear;
    };
    // An enemy at the spawn point or one height below it blocks the entry; at two heights the lane
    // is free.
    for (const Case& c : {Case{0, false}, Case{1, false}, Case{2, true}}) {
        TafangAICar& blocker = spawnEnemy(user().aiCarNames.at(0), "5");
        const float height = worldRect("Canvas/AICars/" + blocker.gameObject().name()).height;
        blocker.transform().setPosition(point->transform().position() - Vec2{0, c.below * height});
        EXPECT_EQ(born->EntryClear(), c.clear) << c.below << " heights below";
        // Removed before the next distance is tried, so that a single blocker decides each answer.
        blocker.DestroyEnermy(true, false);
    }
    EXPECT_TRUE(born->EntryClear()) << "an empty lane";

    born->setEnabled(true);
    ASSERT_TRUE(driver->stepUntil([&] { return !manager().aiCars.empty(); }, 11 * 60));
    TafangAICar* car = liveEnemies().at(0);
    const Rect text = worldRect("Canvas/AICars/" + car->gameObject().name() + "/bloodStr");
    // The top edge of the label may touch the top of the battle zone but not pass it.
    EXPECT_LE(text.max().y, worldRect("Canvas/BattleZone").max().y);
}

// The entry stays taken while any enemy of the list sits in it, whichever of them was found there before, and only
// enemies of the list count.
TEST_F(BattleEnemyTest, TheLaneEntryIsClearOnlyOnceEveryEnemyInItHasLeft) {
    GameObject* point = engine->scenes().find("Canvas/AIBorns/AIBorn2");
    auto* born = point->getComponent<TafangAIBorn>();
    const Vec2 entry = point->transform().position();
    TafangAICar& first = spawnEnemy(user().aiCarNames.at(0), "5");
    TafangAICar& second = spawnEnemy(user().aiCarNames.at(0), "5");
    const float height = worldRect("Canvas/AICars/" + first.gameObject().name()).height;
    // Half a height below the point is inside the entry and three heights is well past it.
    const Vec2 inEntry = entry - Vec2{0, 0.5f * height}, drivenOn = entry - Vec2{0, 3 * height};
    struct Step {
        Vec2 first, second;
        bool firstListed;
        // The steps hand the entry from one enemy to the other and back, so an answer that trusts
        // only the enemy found last time fails. In the last three steps the first enemy sits in
        // the entry without being listed, and only the second one decides.
        bool clear;
    } steps[] = {
        {inEntry, inEntry, true, false},  {drivenOn, inEntry, true, false}, {inEntry, drivenOn, true, false},
        {drivenOn, drivenOn, true, true}, {inEntry, drivenOn, true, false}, {inEntry, drivenOn, false, true},
        {inEntry, inEntry, false, false}, {inEntry, drivenOn, false, true},
    };
    int index = 0;
    for (const Step& step : steps) {
        first.transform().setPosition(step.first);
        second.transform().setPosition(step.second);
        auto& listed = manager().aiCars;
        // Removing and adding again also moves the first enemy to the end of the list, so the
        // answer must not depend on the order.
        std::erase(listed, Handle<Transform>(&first.transform()));
        if (step.firstListed) listed.emplace_back(&first.transform());
        EXPECT_EQ(born->EntryClear(), step.clear) << "step " << index++;
    }
}

TEST_F(BattleEnemyTest, AKillPaysTheEnemysHealthWithTheBonuses) {
    struct Case {
        float addMoneyPersent;
        bool coinBoost;
        const char* paid;
    };
    // The enemy has 8 health. The coin boost pays five times that, 40; a bonus of 0.5 pays 8 * 1.5
    // = 12, and one of 1.0 pays 16.
    const Case cases[] = {{0, false, "8"}, {0, true, "40"}, {0.5f, false, "12"}, {1.0f, false, "16"}};
    for (const Case& c : cases) {
        user().setAddMoneyPersent(c.addMoneyPersent);
        manager().setIsContinueCoin(c.coinBoost);
        manager().setMoney("0");
        TafangAICar& car = spawnEnemy("AI1", "8");
        bulletAt(car, 1, "20");  // overkill pays the health, not the damage
        driver->step();
        EXPECT_TRUE(car.isDead());
        // 8 - 20 = -12: health is not cut off at zero.
        EXPECT_EQ(car.curBlood(), "-12");
        EXPECT_EQ(money(), c.paid) << c.addMoneyPersent << (c.coinBoost ? " with coin boost" : "");
        manager().setIsContinueCoin(false);
    }
}

TEST_F(BattleEnemyTest, ExperienceIsPaidOnlyAfterTheTutorial) {
    struct Case {
        int studyIndex;
        float addExpPersent;
        const char* exp;
    };
    // Step 6 pays experience and step 2 pays none. With a bonus of 0.5 the 8 health becomes 12.
    for (const Case& c : {Case{6, 0, "8"}, Case{6, 0.5f, "12"}, Case{2, 0, "0"}}) {
        manager().setExp("0");
        manager().setStudyIndex(c.studyIndex);
        user().setAddExpPersent(c.addExpPersent);
        manager().setMoney("0");
        TafangAICar& car = spawnEnemy("AI2", "8");
        // Health set to zero kills without a bullet, so the payment hangs on the health change and
        // not on a hit.
        car.setCurBlood("0");
        EXPECT_EQ(manager().exp(), c.exp) << "step " << c.studyIndex;
        EXPECT_EQ(money(), "8") << "coins are paid in the tutorial too";
    }
}

TEST_F(BattleEnemyTest, ADyingEnemyPaysAndExplodesOnce) {
    manager().setMoney("0");
    TafangAICar& car = spawnEnemy("AI3", "8");
    // Each bullet alone is enough to kill, and both are in place before the same step, so the
    // second meets an enemy that is already dead.
    bulletAt(car, 1, "8");
    bulletAt(car, 1, "8");
    driver->step();
    EXPECT_EQ(money(), "8");
    EXPECT_EQ(spawned("Effects/TafangBlast"), 1u);
    // Neither lowering the health further nor destroying the enemy again may pay or explode a
    // second time.
    car.setCurBlood("-5");
    car.DestroyEnermy(false, false);
    EXPECT_EQ(money(), "8");
    EXPECT_EQ(spawned("Effects/TafangBlast"), 1u);
    EXPECT_FALSE(car.gameObject().activeSelf());
    EXPECT_TRUE(manager().aiCars.empty());
}

TEST_F(BattleEnemyTest, APaidKillSendsACoinUpToTheMoneyCounter) {
    TafangAICar& car = spawnEnemy("AI1", "10", {300, 600});
    // Flying coins are siblings of the money counter; inactive ones are back in the pool and do
    // not count.
    const auto coins = [this] {
        std::vector<GameObject*> found;
        for (const auto& child : manager().moneyText->gameObject().parent()->children())
            if (child->name() == "TafangCoinFly" && child->activeSelf()) found.push_back(child.get());
        return found;
    };
    bulletAt(car, 1, "10");
    driver->step();
    ASSERT_TRUE(car.isDead());
    ASSERT_EQ(coins().size(), 1u);
    GameObject& coin = *coins().front();
    const Vec2 start = coin.transform().position();
    const Vec2 counter = manager().moneyText->transform().position();
    // Stops six frames short of the flight time, when the coin must still exist and have covered
    // more than half of the way.
    driver->step(static_cast<int>(TafangAICar::kCoinFlyTime * 60) - 6);
    EXPECT_LT(Vec2::distance(coin.transform().position(), counter), Vec2::distance(start, counter) / 2);
    // Ten more frames end four past the flight time.
    driver->step(10);
    EXPECT_TRUE(coins().empty()) << "the coin is gone once it arrived";
    // A barrage kill pays nothing and sends no coin.
    TafangAICar& bombed = spawnEnemy("AI2", "10", {-300, 600});
    bombed.DestroyEnermy(true, false);
    driver->step();
    EXPECT_TRUE(coins().empty());
}

// The bar's share for values of every length, also beyond what a double holds.
TEST_F(BattleEnemyTest, TheHealthBarShowsTheShareLeftAtEveryLength) {
    const std::string huge(400, '0');
    struct Case {
        std::string max, cur;
        // The rows mix equal and different lengths: 29 digits out of 30 give 0.1, and 401 digits
        // on both sides give 0.75. Negative health shows an empty bar instead of a negative share.
        float share;
    } cases[] = {
        {"1000", "750", 0.75f},
        {"3", "1", 1.0f / 3},
        {"4" + huge, "3" + huge, 0.75f},
        {"8" + huge, "1" + huge, 0.125f},
        {"123456789012345678901234567890", "12345678901234567890123456789", 0.1f},
        {"1000", "-250", 0.0f},
        {"400000000000000000", "100000000000000001", 0.25f},
    };
    for (const Case& c : cases) {
        TafangAICar& car = spawnEnemy("AI2", c.max, {300, 600});
        // The bar is read without a step in between, so setCurBlood has to refresh it itself.
        car.setCurBlood(c.cur);
        EXPECT_NEAR(car.bloodImage->fillAmount(), c.share, 1e-6) << c.cur.size() << " digits";
        car.DestroyEnermy(true, false);
        driver->step();
    }
}

// One enemy whose full health is given anew between hits (a pooled enemy sent again): bar and label follow it.
TEST_F(BattleEnemyTest, TheHealthBarFollowsANewFullHealth) {
    struct Step {
        std::string max, cur;
        float share;
        const char* label;
    } steps[] = {
        {"1000", "750", 0.75f, "750/1.0K"},   {"2000", "500", 0.25f, "500/2.0K"},
        {"2000", "1500", 0.75f, "1.5K/2.0K"}, {"0", "5", 0.75f, "5/0"},
        {"100", "5", 0.05f, "5/100"},         {"1" + std::string(400, '0'), "1" + std::string(399, '0'), 0.1f, nullptr},
    };
    TafangAICar& car = spawnEnemy("AI2", "1000", {300, 600});
    for (const Step& s : steps) {
        SCOPED_TRACE(s.max + " " + s.cur);
        // A plain field: writing it redraws nothing, so bar and label are only checked after
        // setCurBlood has run.
        car.maxBlood = s.max;
        car.setCurBlood(s.cur);
        EXPECT_NEAR(car.bloodImage->fillAmount(), s.share, 1e-6) << "a zero full health leaves the bar as it was";
        if (s.label) {
            EXPECT_EQ(car.bloodStr->text(), s.label);
        }
    }
}

TEST_F(BattleEnemyTest, AHitShowsHealthAndItsDamageACriticalOneApart) {
    TafangAICar& killed = spawnEnemy("AI1", "1000", {-300, 600});
    TafangAICar& hurt = spawnEnemy("AI2", "1000", {300, 600});
    // The flag is set on the returned bullet before the step in which it hits.
    bulletAt(killed, 1, "1500").isCrit = true;
    bulletAt(hurt, 1, "250");
    driver->step();
    // 1000 - 1500 = -500, while the other enemy keeps 750 of 1000 and shows a bar of 0.75.
    EXPECT_EQ(killed.curBlood(), "-500");
    EXPECT_TRUE(killed.isCrit);
    EXPECT_EQ(driver->text("Canvas/AICars/AI2/bloodStr"), "750/1.0K");
    EXPECT_NEAR(hurt.bloodImage->fillAmount(), 0.75f, 1e-6);
    std::vector<GameObject*> labels;
    // The damage numbers are made under the parent of the war cars, not under the enemies, so the
    // killed enemy's number outlives it. Their order is that of the hits, critical one first.
    for (const auto& child : manager().myCarsParent->gameObject().children())
        if (child->name() == "AttackedEft" && child->activeSelf()) labels.push_back(child->child(0));
    ASSERT_EQ(labels.size(), 2u);
    const Text& crit = *labels[0]->getComponent<Text>();
    const Text& plain = *labels[1]->getComponent<Text>();
    EXPECT_TRUE(labels[0]->activeSelf());
    EXPECT_TRUE(labels[1]->activeSelf());
    EXPECT_EQ(crit.text(), "1.5K!");
    EXPECT_EQ(plain.text(), "250");
    EXPECT_NE(crit.color(), plain.color()) << "a critical hit is shown apart";
    EXPECT_GT(crit.fontSize(), plain.fontSize());
    // The effect that holds the number is turned by 90 degrees; the text is its first child.
    EXPECT_FLOAT_EQ(labels[0]->parent()->transform().localRotation(), 90);
    driver->step(10);  // the numbers rise and fade, each in its own colour, from where the bullets hit
    const Vec2 hurtAt = hurt.transform().position();
    const Vec2 risen = labels[1]->parent()->transform().position() - hurtAt;
    EXPECT_LT(std::abs(risen.x), 0.1f) << "a damage number rises from the hit, not from where its bullet went";
    EXPECT_GT(risen.y, 0.0f);
    EXPECT_LT(risen.y, worldRect("Canvas/AICars/AI2").height);
    EXPECT_LT(crit.color().a, 1.0f);
    // The numbers are already fading, so alpha is put back to 1 before the colours are compared.
    EXPECT_EQ(crit.color().withAlpha(1), TafangAICar::kCritNumber);
    EXPECT_EQ(plain.color().withAlpha(1), TafangAICar::kHitNumber);
}

// A hit effect grows, rises and fades over its duration from its spawn, also when it is taken from the pool again
// before its last showing ended, and goes back to the pool at its end.
TEST_F(BattleEnemyTest, AHitEffectPlaysFromEachSpawnToItsEnd) {
    GameObject* parent = &manager().myCarsParent->gameObject();
    const auto spawn = [&] { return engine->pools().spawn(TafangUIManager::kPool, "AttackedEft", parent, Vec2{}); };
    GameObject* effect = spawn();
    const auto& play = *effect->getComponent<TafangEffect>();
    const Image& spark = *effect->getComponent<Image>();
    const float fullAlpha = spark.color().a;
    const Vec2 start = effect->rectTransform()->anchoredPosition();
    // The last frame before the duration is reached: an effect of 30 whole frames would give 29.
    // One step later it must be gone.
    const int lastFrame = static_cast<int>(std::ceil(play.duration / HeadlessDriver::kFrame)) - 1;
    // Half played and then returned, the effect must start from zero when it is spawned again;
    // scale, height or alpha left over would fail at frame 0.
    driver->step(lastFrame / 2);
    engine->pools().despawn(effect);
    // The references taken above stay usable only because the pool returns the same object.
    ASSERT_EQ(spawn(), effect) << "the pool hands out the effect just returned";
    int shown = 0;
    for (const int frame : {0, 1, lastFrame / 3, lastFrame}) {
        // The frames are counted from the spawn, so each pass steps only the difference to the
        // frame already shown.
        driver->step(frame - shown);
        shown = frame;
        SCOPED_TRACE("frame " + std::to_string(frame));
        const float progress = static_cast<float>(frame) * HeadlessDriver::kFrame / play.duration;
        ASSERT_TRUE(effect->activeSelf());
        EXPECT_NEAR(effect->transform().localScale().x, play.startScale + (play.endScale - play.startScale) * progress,
                    1e-4f);
        // Scale and height change linearly with progress, and alpha falls from its full value
        // towards 0.
        EXPECT_NEAR(effect->rectTransform()->anchoredPosition().y - start.y, play.drift.y * progress, 1e-3f);
        EXPECT_NEAR(spark.color().a, fullAlpha * (1 - progress), 1e-4f);
    }
    driver->step();
    EXPECT_FALSE(effect->activeSelf()) << "back in the pool at its end";
}

TEST_F(BattleEnemyTest, BurstBulletsCopyTheBulletThatHit) {
    // A despawned bullet of the same car with other values waits in the pool.
    TafangAICar& car = spawnEnemy("AI1", "100");
    TafangBullet& stale = bulletAt(car, 3, "999");
    // A leftover value: the bursts below must come out with isCross false, whatever a pooled
    // bullet carried before.
    stale.isCross = true;
    engine->pools().despawn(&stale.gameObject());

    TafangBullet& hit = bulletAt(car, 3, "5");
    hit.isOut = true;
    hit.isCrit = true;
    hit.isIce = true;
    // Kept now, because the bullet is used up by the step and the bursts have to start where it
    // hit.
    const Vec2 at = hit.transform().position();
    driver->step();
    std::vector<TafangBullet*> bursts;
    for (const auto& child : manager().myCarsParent->gameObject().children())
        if (auto* b = child->getComponent<TafangBullet>(); b && child->activeSelf()) bursts.push_back(b);
    // Four bursts and nothing else: the bullet that hit is no longer active.
    ASSERT_EQ(bursts.size(), 4u);
    std::set<int> angles;
    for (TafangBullet* b : bursts) {
        angles.insert(static_cast<int>(b->transform().localRotation()));
        EXPECT_EQ(b->power, "5");
        EXPECT_TRUE(b->isCrit);
        EXPECT_TRUE(b->isIce);
        EXPECT_FALSE(b->isCross);
        // isOut is the one flag set on the hit that the bursts do not take over; power, isCrit,
        // isIce and the car's number are copied.
        EXPECT_FALSE(b->isOut);
        EXPECT_EQ(b->carID, 3);
        EXPECT_EQ(b->gameObject().name(), "bullet3");
        EXPECT_LT(Vec2::distance(b->transform().position(), at), 1.0f);
    }
    EXPECT_EQ(angles, (std::set<int>{45, 135, 225, 315}));
    // 100 - 5: only the original bullet has done damage so far, not the bursts that start on top
    // of the enemy.
    EXPECT_EQ(car.curBlood(), "95");
}

TEST_F(BattleEnemyTest, CrossBulletsDamageEveryEnemyOnTheirWay) {
    TafangAICar& low = spawnEnemy("AI1", "50", {0, 300});
    TafangAICar& high = spawnEnemy("AI2", "50", {0, 700});
    TafangBullet& cross = bulletAt(low, 1, "5");
    cross.isCross = true;
    TafangBullet& plain = bulletAt(low, 1, "5");
    // Moved down a little so that the two bullets do not lie on the same spot.
    plain.gameObject().transform().translate({0, -0.5f}, Space::World);
    // Long enough for the cross bullet to cover the 400 units from the lower car to the upper one.
    driver->step(40);
    // Both bullets hit the lower car, 50 - 5 - 5 = 40; the plain one is spent there.
    EXPECT_EQ(low.curBlood(), "40");
    EXPECT_EQ(high.curBlood(), "45") << "only the cross bullet reaches the second car";
}

TEST_F(BattleEnemyTest, AnIceHitFreezesForOneSecond) {
    TafangAICar& car = spawnEnemy("AI1", "50");
    TafangBullet& ice = bulletAt(car, 1, "1");
    ice.isIce = true;
    driver->step();
    ASSERT_TRUE(car.isIce());
    EXPECT_TRUE(car.iceImage->activeSelf());
    const float y = car.transform().position().y;
    // A second is 60 frames: at 55 after the hit the enemy must still be frozen and in place, at
    // 65 it must be free again.
    driver->step(55);
    EXPECT_TRUE(car.isIce());
    EXPECT_FLOAT_EQ(car.transform().position().y, y);
    driver->step(10);
    EXPECT_FALSE(car.isIce());
    EXPECT_FALSE(car.iceImage->activeSelf());
    driver->step(60);
    // In the next second it has to cover at least 80 percent of kSpeed, downwards, so driving
    // resumes at normal speed.
    EXPECT_LT(car.transform().position().y, y - TafangAICar::kSpeed * 0.8f);
}

TEST_F(BattleEnemyTest, TheOilBlastKillsItsNeighboursUnlessAMissileSetItOff) {
    struct Case {
        bool byMissile;
        const char* paid;
    };
    // By bullet, the oil car's 5 and the neighbour's 7 pay 12. By missile, neither pays and the
    // neighbour lives.
    for (const Case& c : {Case{false, "12"}, Case{true, "0"}}) {
        manager().setMoney("0");
        TafangAICar& oil = spawnEnemy("Tafang_Oil", "5", {0, 600});
        TafangAICar& neighbour = spawnEnemy("AI1", "7", {100, 600});
        // The first argument withholds the payment, as in the other tests; the second tells that a
        // missile did it.
        if (c.byMissile)
            oil.DestroyEnermy(true, true);
        else
            oil.setCurBlood("0");
        GameObject* blast = nullptr;
        for (const auto& child : manager().aiCarsParent->gameObject().children())
            if (child->name() == "TafangBlast_Oil" && child->activeSelf()) blast = child.get();
        ASSERT_NE(blast, nullptr);
        EXPECT_FLOAT_EQ(blast->transform().localRotation(), 60);
        // The blast kills through its collider, so switching that off is what spares the
        // neighbours when a missile set it off.
        EXPECT_EQ(blast->getComponent<BoxCollider2D>()->enabled(), !c.byMissile);
        driver->step();
        EXPECT_EQ(neighbour.isDead(), !c.byMissile);
        EXPECT_EQ(money(), c.paid) << (c.byMissile ? "missile" : "bullet");
        // The survivor of the missile pass is cleared away without pay.
        if (!neighbour.isDead()) neighbour.DestroyEnermy(true, false);
        driver->step(60);  // the blast fades out and goes back to the pool
        EXPECT_FALSE(blast->activeSelf());
    }
    // One vibration for each of the two oil blasts; the neighbours' deaths add none.
    EXPECT_EQ(engine->platform().vibrationCount(), 2);
}

TEST_F(BattleEnemyTest, TappingAnEnemyPointsEveryWarCarAtIt) {
    TafangMyCar& first = sendWarCar(1);
    TafangMyCar& second = sendWarCar(2);
    TafangAICar& chosen = spawnEnemy("AI1", "50", {300, 600});
    // A second enemy gives the war cars another possible target, so the tap has to decide.
    spawnEnemy("AI2", "50", {-300, 600});
    ASSERT_TRUE(driver->tapObject("Canvas/AICars/AI1"));
    // The cars hold the enemy's transform, not the enemy component, so that is what is compared.
    EXPECT_EQ(first.ai.get(), &chosen.transform());
    EXPECT_EQ(second.ai.get(), &chosen.transform());
}

}  // namespace
}  // namespace gb

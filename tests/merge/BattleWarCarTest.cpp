/*
 * Checks how war cars shoot and stand: bullet flight, firing intervals, volley shapes, damage, the
 * effect of skills, parking places and aim. A test usually stores a skill, sends a car in from a
 * garage slot, waits for a volley and reads the bullets' fields, then recalls the car so that the
 * next case finds a free slot. The number of bullets in a volley is shared by the cars, so the
 * order in which they are sent in matters. Spawners are disabled, which leaves only enemies placed
 * by the tests.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "BattleFixture.h"
#include "engine/Text.h"
#include "merge/TafangAIBorn.h"

namespace gb {
namespace {

using test::BattleFixture;

class BattleWarCarTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        load();
        for (TafangAIBorn* born : engine->scenes().findObjectsOfType<TafangAIBorn>()) born->setEnabled(false);
    }
    // Writes to the settings only, so call it before sendWarCar(), as the tests here do. A second
    // call for the same car replaces its skill.
    void giveSkill(int carID, int skill) { store().setInt(UserInfo::CarSkillKey(carID), skill); }
    // The bullets flying now, in the order they were fired.
    std::vector<TafangBullet*> bullets() {
        std::vector<TafangBullet*> found;
        for (const auto& child : manager().myCarsParent->gameObject().children())
            if (auto* b = child->getComponent<TafangBullet>(); b && child->activeSelf()) found.push_back(b);
        return found;
    }
    // Steps until the car fires and returns the bullets of that volley (those still at the muzzle).
    std::vector<TafangBullet*> nextVolley(TafangMyCar& car) {
        // A shot shows as the car's timer falling from one frame to the next: with 0.48 remembered
        // and 0.01 read now, the predicate is true. The exchange also remembers the new value for
        // the next frame. If 120 frames pass without a shot, the test is marked failed but goes
        // on, and the volley may be empty, so callers check its size or use at().
        float last = car.times;
        EXPECT_TRUE(driver->stepUntil([&] { return std::exchange(last, car.times) > car.times; }, 120));
        std::vector<TafangBullet*> volley;
        for (TafangBullet* b : bullets())
            if (Vec2::distance(b->transform().position(), car.bulletPos->position()) < 0.3f) volley.push_back(b);
        return volley;
    }
};

// A bullet flies along its own up direction at its speed: also one taken from the pool again with another rotation,
// and one turned while in flight.
TEST_F(BattleWarCarTest, ABulletFliesWhereverItPointsNow) {
    constexpr float kDegrees = 3.14159265f / 180;
    GameObject* parent = &manager().myCarsParent->gameObject();
    const std::string& path = TafangMyCar::BulletPath(1);
    GameObject* object = engine->pools().spawn(TafangUIManager::kPool, path, parent, Vec2{0, -3});
    // 30 is listed twice so that the bullet is also reused with an unchanged starting rotation.
    const float rotations[] = {0, 30, 30, -45, 180, 90};
    for (const float rotation : rotations) {
        SCOPED_TRACE("rotation " + std::to_string(rotation));
        engine->pools().despawn(object);
        // Getting the same object back is required, since a different bullet could not show
        // whether something of the last flight is left over.
        ASSERT_EQ(engine->pools().spawn(TafangUIManager::kPool, path, parent, Vec2{0, -3}), object);
        auto& bullet = *object->getComponent<TafangBullet>();
        for (const float turn : {rotation, rotation + 60}) {
            object->transform().setLocalRotation(turn);
            const Vec2 from = object->transform().position();
            driver->step();
            const float distance = HeadlessDriver::kFrame * TafangBullet::kBaseSpeed * bullet.speed;
            const Vec2 moved = object->transform().position() - from;
            // Rotation counts anticlockwise from straight up, so the direction is (-sin, cos): at
            // 90 degrees the bullet moves left, at 180 straight down.
            EXPECT_NEAR(moved.x, -std::sin(turn * kDegrees) * distance, 1e-4f) << "turned to " << turn;
            EXPECT_NEAR(moved.y, std::cos(turn * kDegrees) * distance, 1e-4f) << "turned to " << turn;
        }
    }
}

TEST_F(BattleWarCarTest, ACarOfIdOneDealsOneDamageEveryInterval) {
    TafangMyCar& car = sendWarCar(1);
    EXPECT_FLOAT_EQ(car.createBulletTime, user().shootSpeed(1));
    auto volley = nextVolley(car);
    ASSERT_EQ(volley.size(), 1u);
    EXPECT_EQ(volley[0]->power, "1");
    EXPECT_EQ(volley[0]->gameObject().name(), "bullet1");
    EXPECT_FALSE(volley[0]->isCrit);
    int frames = 0;
    // The comma expression counts each check of the predicate, and the first bullet must still be
    // flying when the second appears. Two frames of tolerance absorb the rounding of the interval
    // to whole frames.
    driver->stepUntil([&] { return ++frames, bullets().size() > 1; }, 120);
    EXPECT_NEAR(frames / 60.0f, user().shootSpeed(1), 2.0f / 60);

    TafangAICar& enemy = spawnEnemy("AI1", "8", {0, 700});
    car.ai = &enemy.transform();
    // Waiting for the first change of health makes this a single hit, so 8 minus a power of 1 must
    // give exactly 7.
    ASSERT_TRUE(driver->stepUntil([&] { return enemy.curBlood() != "8"; }, 120));
    EXPECT_EQ(enemy.curBlood(), "7");
}

TEST_F(BattleWarCarTest, VolleysFollowTheSharedBulletCount) {
    struct Case {
        int skill;
        std::vector<float> rotations;
        std::vector<float> xOffsets;  // anchored x relative to the first bullet of a single shot
    };
    // No skill fires one bullet straight ahead, skill 1 two parallel bullets 10 to either side of
    // the muzzle, skill 2 three from one point, fanned out by 20 degrees from left to right.
    const Case cases[] = {{0, {0}, {0}}, {1, {0, 0}, {-10, 10}}, {2, {20, 0, -20}, {0, 0, 0}}};
    for (const Case& c : cases) {
        giveSkill(5, c.skill);
        TafangMyCar& car = sendWarCar(5);
        // The muzzle is converted into the bullets' parent space so that it can be compared with
        // their anchored x.
        const float muzzleX = manager().myCarsParent->inverseTransformPoint(car.bulletPos->position()).x;
        auto volley = nextVolley(car);
        ASSERT_EQ(volley.size(), c.rotations.size()) << "skill " << c.skill;
        for (size_t i = 0; i < volley.size(); ++i) {
            EXPECT_FLOAT_EQ(volley[i]->transform().localRotation(), c.rotations[i]) << "skill " << c.skill;
            EXPECT_NEAR(volley[i]->rectTransform()->anchoredPosition().x - muzzleX, c.xOffsets[i], 0.5f);
        }
        recall(car);
        // Bullets still in the air are returned by hand, so that each case starts with an empty
        // strip.
        for (TafangBullet* b : bullets()) engine->pools().despawn(&b->gameObject());
    }
}

TEST_F(BattleWarCarTest, TheLastCarSentInSetsEveryCarsVolley) {
    TafangMyCar& plain = sendWarCar(3);
    giveSkill(4, 2);
    sendWarCar(4);
    // Car 4's skill 2 raises the count to 3 for car 3 as well, although car 3 has no skill; two
    // volleys of three make the six bullets awaited next.
    EXPECT_EQ(TafangMyCar::bulletCount, 3);
    driver->stepUntil([&] { return bullets().size() >= 6; }, 120);
    const auto flying = bullets();
    EXPECT_EQ(std::count_if(flying.begin(), flying.end(), [](TafangBullet* b) { return b->carID == 3; }), 3);
    recall(plain);
    sendWarCar(6);
    // Car 6 has no skill and sets the count back to 1, even though car 4 is still in battle.
    EXPECT_EQ(TafangMyCar::bulletCount, 1);
}

TEST_F(BattleWarCarTest, DamageFollowsPowerCritAndSkills) {
    struct Case {
        int critPercent;
        float addCrit;
        int skill;
        const char* power;
        bool crit;
    };
    // Car 2 has base power 2; with addPowerPercent 0.5 it deals 3.
    const Case cases[] = {
        {0, 0, 0, "3", false}, {100, 0.1f, 0, "6", true}, {100, 0.1f, 4, "9", true},
        {0, 0, 3, "6", false}, {50, 0, 5, "6", true},     {100, 0, 3, "12", true},
    };
    user().setAddPowerPercent(0.5f);
    for (const Case& c : cases) {
        user().setCritPercent(c.critPercent);
        user().setAddCrit(c.addCrit);
        giveSkill(2, c.skill);
        TafangMyCar& car = sendWarCar(2);
        // Five shots in a row must agree. With skill 5 a crit chance of 50 has to crit every time,
        // which an even chance would manage only once in 32 runs.
        for (int shot = 0; shot < 5; ++shot) {
            auto volley = nextVolley(car);
            ASSERT_EQ(volley.size(), 1u);
            EXPECT_EQ(volley[0]->power, c.power) << "crit " << c.critPercent << " skill " << c.skill;
            EXPECT_EQ(volley[0]->isCrit, c.crit) << "crit " << c.critPercent << " skill " << c.skill;
        }
        recall(car);
    }
}

TEST_F(BattleWarCarTest, SkillsShapeTheFiringRhythmAndTheBullets) {
    struct Case {
        int skill;
        bool cross, ice, out;
    };
    // Each of these skills sets exactly one of the three flags and must leave the other two false.
    for (const Case& c : {Case{6, true, false, false}, Case{8, false, true, false}, Case{9, false, false, true}}) {
        giveSkill(7, c.skill);
        TafangMyCar& car = sendWarCar(7);
        auto volley = nextVolley(car);
        // at() throws on an empty volley, so a car that never fired fails the test instead of
        // reading past the end.
        EXPECT_EQ(volley.at(0)->isCross, c.cross);
        EXPECT_EQ(volley.at(0)->isIce, c.ice);
        EXPECT_EQ(volley.at(0)->isOut, c.out);
        recall(car);
    }

    giveSkill(8, 10);
    TafangMyCar& fast = sendWarCar(8);
    EXPECT_FLOAT_EQ(fast.createBulletTime, user().shootSpeed(8)) << "the first shot waits the full interval";
    // The halved interval is already kept in lastSpeed while createBulletTime still holds the full
    // one.
    EXPECT_FLOAT_EQ(fast.lastSpeed, user().shootSpeed(8) * 0.5f);
    recall(fast);

    giveSkill(9, 7);
    TafangMyCar& pairs = sendWarCar(9);
    std::vector<float> intervals;
    for (int shot = 0; shot < 4; ++shot) {
        nextVolley(pairs);
        intervals.push_back(pairs.createBulletTime);
    }
    const float full = user().shootSpeed(9);
    // The interval read after each volley alternates between full and 0.05 s, which is three
    // frames. The vectors compare exactly, so the values must be stored as they are and not summed
    // from frame times.
    EXPECT_EQ(intervals, (std::vector<float>{full, 0.05f, full, 0.05f}));
}

TEST_F(BattleWarCarTest, WarCarsKeepApartInTheirPlacesAndTurnTowardsTheOldestEnemies) {
    std::vector<TafangMyCar*> cars;
    for (int id : {1, 2, 3, 4}) cars.push_back(&sendWarCar(id));
    // The large health keeps both enemies alive through the ten seconds in which the cars drive to
    // their places and turn.
    TafangAICar& oldest = spawnEnemy("AI1", "100000", {400, 800});
    spawnEnemy("AI2", "100000", {-400, 800});
    driver->step(600);
    std::vector<Vec2> places;
    for (size_t i = 0; i < cars.size(); ++i) {
        SCOPED_TRACE(i);
        const RectTransform& rect = *cars[i]->rectTransform();
        places.push_back(rect.anchoredPosition());
        for (size_t j = 0; j < i; ++j) {
            const Vec2 apart = places[i] - places[j];
            // Two rectangles are apart as soon as one axis separates them by a full size, so cars
            // may share a row or a column.
            EXPECT_TRUE(std::abs(apart.x) >= rect.size().x || std::abs(apart.y) >= rect.size().y)
                << "cars " << j << " and " << i << " overlap";
        }
        EXPECT_NEAR(cars[i]->lvText->transform().rotation(), 0, 0.5f) << "the badge stays upright";
    }
    EXPECT_NEAR(places[0].x, 0, 1) << "the first car takes the middle";
    // Four cars may each pick either of the two oldest; the one aiming right turns clockwise.
    for (TafangMyCar* car : cars) {
        ASSERT_NE(car->ai.get(), nullptr);
        const bool right = car->ai.get() == &oldest.transform();
        // A negative rotation is clockwise, towards the enemy placed on the right at x 400.
        EXPECT_EQ(car->transform().localRotation() < 0, right);
        EXPECT_GT(std::abs(car->transform().localRotation()), 5);
    }
    // A volley flies the way the car faces.
    TafangMyCar& first = *cars[0];
    auto volley = nextVolley(first);
    ASSERT_FALSE(volley.empty());
    EXPECT_NEAR(volley[0]->transform().localRotation(), first.transform().localRotation(), 0.5f);
}

// A car that has turned as far as it turns keeps facing its enemy, and its badge is put upright again whatever
// turned it meanwhile.
TEST_F(BattleWarCarTest, ACarFacingItsEnemyKeepsItsBadgeUpright) {
    TafangMyCar& car = sendWarCar(1);
    spawnEnemy("AI1", "100000", {-900, -200});  // far to one side: the car turns as far as it turns
    driver->step(600);
    ASSERT_NE(car.ai.get(), nullptr);
    const float facing = car.transform().localRotation();
    EXPECT_NEAR(facing, TafangMyCar::kMaxTurn, 1e-3f);
    // The car no longer turns here, so the badge has to be corrected even on frames where the
    // car's own rotation stays the same. The loop tries a tilt of its own, the opposite of the
    // car's turn, and no turn at all.
    for (const float knocked : {30.0f, -facing, 0.0f}) {
        car.lvText->transform().setLocalRotation(knocked);
        driver->step();
        EXPECT_FLOAT_EQ(car.transform().localRotation(), facing);
        EXPECT_NEAR(car.lvText->transform().rotation(), 0, 1e-4f) << "knocked to " << knocked;
    }
}

}  // namespace
}  // namespace gb

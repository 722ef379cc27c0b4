/*
 * Checks how enemy lists become cars on the road, both for a level's weighted list and for the
 * endless war's text file. Level tests pass a SceneConfig to levelSpawner and then draw cars
 * directly or let time run. War tests write a resource folder, start the engine on it and tick the
 * war manager by hand. Unusable input has to end in an empty road and logged errors.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "RoadEnemyFixture.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "road/AICar.h"
#include "road/AICarBorn.h"

namespace gb {
namespace {

using test::RoadEnemyFixture;

class RoadEnemySpawnTest : public RoadEnemyFixture {
protected:
    // A level of the given enemies, chosen in the loading manager, and a spawner at (0, 30).
    AICarBorn& levelSpawner(SceneConfig level) {
        EXPECT_TRUE(loadBattle());
        loading().setSceneConfig(&level);
        GameObject& spawner = engine->scenes().activeScene().createObject("Spawner");
        spawner.transform().setPosition({0, 30});
        AICarBorn& born = spawner.addComponent<AICarBorn>();
        // One step runs before the spawner is handed out, so callers find its carNames already
        // filled.
        driver->step();
        return born;
    }

    // A resource folder with the configuration tables and the given enemy list.
    std::filesystem::path resourcesWithList(const std::string& list) {
        // The process id and test name keep parallel runs apart. The folder is wiped first, so a
        // test that loops over several lists starts each pass with only the new one.
        const std::filesystem::path dir =
            std::filesystem::temp_directory_path() / ("gb_enemies_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::filesystem::copy(Resources::defaultRoot() / "Configs", dir / "Configs",
                              std::filesystem::copy_options::recursive);
        // The temporary stream closes at the end of this statement, so the list is on disk before
        // an engine reads it.
        std::ofstream(dir / "AICarEnemyList.txt") << list;
        return dir;
    }
};

TEST_F(RoadEnemySpawnTest, LevelSpawnerDrawsByTheLevelsWeights) {
    AICarBorn& born = levelSpawner({1, 8, 4.4, {}, {"AI1", "AI2", "AI8"}, {6, 3, 1}, {3, 4}});
    ASSERT_EQ(born.carNames.size(), 3u);
    std::map<std::string, int> drawn;
    // The weights 6, 3 and 1 sum to 10, giving shares of 0.6, 0.3 and 0.1. Over 3000 draws the
    // standard deviation of the first share is about 0.009, so a tolerance of 0.04 leaves over
    // four deviations.
    constexpr int kDraws = 3000;
    for (int i = 0; i < kDraws; ++i) {
        GameObject* car = born.CreateAICar();
        ASSERT_NE(car, nullptr);
        ++drawn[car->name()];
        EXPECT_EQ(car->transform().position(), (Vec2{0, 30}));
        // Each car goes back at once, so thousands of draws do not pile up on the road.
        RoadPool::Despawn(*car);
    }
    EXPECT_NEAR(drawn["AI1"] / double(kDraws), 0.6, 0.04);
    EXPECT_NEAR(drawn["AI2"] / double(kDraws), 0.3, 0.04);
    EXPECT_NEAR(drawn["AI8"] / double(kDraws), 0.1, 0.03);
}

TEST_F(RoadEnemySpawnTest, LevelSpawnerKeepsTheIntervalOnlyWhilePlaying) {
    frozen = true;  // the cars stay where they were spawned
    AICarBorn& born = levelSpawner({1, 8, 4.4, {}, {"AI1"}, {1}, {2, 2}});
    ASSERT_TRUE(driver->stepUntil([&] { return spawned("AICars/") == 1; }, 5 * 60));
    // At 60 frames a second this is 9.5 seconds. With a fixed interval of 2 seconds, cars follow
    // at 2, 4, 6 and 8 seconds after the first, making five; the odd half second keeps the check
    // away from a spawn moment.
    driver->step(9 * 60 + 30);
    EXPECT_EQ(spawned("AICars/"), 5u);
    spawning = false;
    driver->step(10 * 60);
    EXPECT_EQ(spawned("AICars/"), 5u);
    const AICar* car = engine->scenes().findObjectOfType<AICar>();
    ASSERT_NE(car, nullptr);
    EXPECT_GE(car->speed, 4);
    EXPECT_LE(car->speed, 7);
    EXPECT_EQ(born.createAICarTime, 2);
}

TEST_F(RoadEnemySpawnTest, LevelWithoutUsableEnemiesSpawnsNothingAndLogs) {
    // In turn: no names at all, a name without a weight, and a weighted name that has no template.
    const SceneConfig levels[] = {
        {1, 8, 4.4, {}, {}, {}, {3, 4}},
        {1, 8, 4.4, {}, {"AI1"}, {}, {3, 4}},
        {1, 8, 4.4, {}, {"NoSuchCar"}, {1}, {3, 4}},
    };
    for (const SceneConfig& level : levels) {
        SCOPED_TRACE(level.cars.empty() ? "no cars" : level.cars[0]);
        startEngine();
        AICarBorn& born = levelSpawner(level);
        EXPECT_EQ(born.CreateAICar(), nullptr);
        driver->step(10 * 60);
        EXPECT_EQ(spawned("AICars/"), 0u);
        EXPECT_FALSE(log.errors().empty());
    }
}

TEST_F(RoadEnemySpawnTest, EmptyOrMalformedEnemyListSpawnsNothingAndLogs) {
    // The lists are empty, blank between separators, lacking the number, wrong in the number or
    // name (not numeric, nameless, negative), and well formed but naming an unknown car.
    for (const char* list : {"", "  #\n#", "AI1#AI2", "AI1$x#$5#AI2$-1", "NoSuchCar$5#"}) {
        SCOPED_TRACE(list);
        startEngine(resourcesWithList(list));
        ASSERT_TRUE(loadBattle());
        // The log spans all passes of this loop, so each pass compares with its own starting
        // count.
        const size_t errorsBefore = log.errors().size();
        war().FinityWarInit();
        for (int frame = 0; frame < 10 * 60; ++frame) {
            war().FinityWarUpdate();
            driver->step();
        }
        EXPECT_EQ(spawned("AICars/AI"), 0u);
        EXPECT_GT(log.errors().size(), errorsBefore);
    }
}

TEST_F(RoadEnemySpawnTest, EnemyListDropsMalformedEntriesAndKeepsTheRest) {
    // '#' ends an entry and '$' parts the name from its number. Spaces and line breaks around both
    // are trimmed, "bad" and "AI3$" each log one error, and the empty tail after the last '#' logs
    // none.
    startEngine(resourcesWithList("AI1$5#\n AI2 $ 2.5 #bad#AI3$#"));
    EXPECT_EQ(DataInst<ThreeToOneManager>::Inst().GetEnemyTxt("AICarEnemyList"),
              (std::vector<std::string>{"AI1$5", "AI2$2.5"}));
    EXPECT_EQ(log.errors().size(), 2u);
}

}  // namespace
}  // namespace gb

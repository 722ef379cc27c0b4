/*
 * Breaks single configuration files in the fixture's private copy and checks what loading and
 * lookups do then. A table that can't be mapped makes its loader return false and log an error,
 * while its neighbours load as usual and an earlier good copy stays in place. The language table
 * is more lenient and drops single values with a warning. The remaining tests pin the lookup rules
 * for duplicate, unknown and absent records with small hand-written tables.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConfigFixture.h"
#include "core/GetConfig.h"

namespace gb {
namespace {

using ConfigFailureTest = test::ConfigFixture;

TEST_F(ConfigFailureTest, ABrokenTableIsLoggedAndTheOthersStillLoad) {
    struct Case {
        const char* name;
        const char* file;    // null: the file is missing
        const char* detail;  // what the error line must name besides the file
    };
    const Case cases[] = {
        {"missing file", nullptr, "no text resource"},
        {"member of the wrong type", R"({"cars": [{"ID": 1, "price": "cheap"}]})", "price"},
        {"text member given a list", R"({"cars": [{"ID": 1, "name": ["a"]}]})", "name"},
        {"records under another member", R"({"vehicles": [{"ID": 1}]})", "\"cars\""},
        {"not JSON", R"({"cars": [)", "not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh singleton for each case is needed because the tables loaded in the previous pass
        // would otherwise still be there, and the counts checked below would prove nothing about
        // this pass.
        GetConfig::ResetInst();
        if (c.file) {
            // Writing creates the file again when it's gone, so the cases after the one that
            // removes it don't depend on its being there.
            writeConfig("cars", c.file);
        } else {
            removeConfig("cars");
        }
        // errorMentions searches all lines captured since the test began, so the count is compared
        // too, to show that this pass logged an error of its own.
        std::size_t errorsBefore = log().errors().size();
        EXPECT_EQ(config().LoadAll(), std::vector<std::string>{"Configs/cars"});
        EXPECT_GT(log().errors().size(), errorsBefore);
        EXPECT_TRUE(errorMentions("Configs/cars", c.detail));
        EXPECT_EQ(config().carsConfig().GetCount(), 0);
        EXPECT_EQ(config().carsConfig().GetIDCfg(1), nullptr);
        EXPECT_GT(config().scenesConfig().GetCount(), 0) << "a table loaded after the broken one";
        EXPECT_GT(config().achievementsConfig().GetCount(), 0) << "a table loaded before the broken one";
        EXPECT_GT(config().upgradesConfig(UpgradeType::SUBGUN).GetCount(), 0) << "the last table";
    }
}

// The shipped table is loaded first, then replaced on disk by one whose distance is a string. The
// failed reload must leave the old records usable rather than an empty or partly filled table.
TEST_F(ConfigFailureTest, AFailedReloadKeepsTheTableLoadedBefore) {
    ASSERT_TRUE(config().GetScenes());
    int count = config().scenesConfig().GetCount();
    writeConfig("scenes", R"({"scenes": [{"ID": 1, "distance": "far"}]})");
    EXPECT_FALSE(config().GetScenes());
    EXPECT_TRUE(errorMentions("Configs/scenes", "distance"));
    EXPECT_EQ(config().scenesConfig().GetCount(), count);
}

// An empty list is a valid table, so the loader reports success. Callers therefore can't take a
// true result to mean that GetCfg is non-null.
TEST_F(ConfigFailureTest, AnEmptyLanguageTableHasNoRecord) {
    writeConfig("Language/english", R"({"languages": []})");
    EXPECT_TRUE(config().GetLanguages());
    EXPECT_EQ(config().languagesConfig().GetCfg(), nullptr);
}

TEST_F(ConfigFailureTest, OneBadLanguageValueDropsOnlyThatText) {
    // Two of the four values are not strings: the number for "touch" and the list for "or". Each
    // one costs a warning and leaves its own field empty, while "bag" and "store" still arrive.
    writeConfig("Language/english", R"({"languages": [{"touch": 5, "bag": "Bag", "or": ["x"], "store": "Store"}]})");
    std::size_t warningsBefore = log().warnings().size();
    ASSERT_TRUE(config().GetLanguages());
    const LanguageConfig* texts = config().languagesConfig().GetCfg();
    ASSERT_NE(texts, nullptr);
    EXPECT_EQ(texts->bag, "Bag");
    EXPECT_EQ(texts->store, "Store");
    EXPECT_EQ(texts->touch, "");
    // The field has a trailing underscore because "or" is a reserved operator word in C++; the
    // JSON key has none.
    EXPECT_EQ(texts->or_, "");
    const std::vector<std::string> warnings = log().warnings();
    ASSERT_EQ(warnings.size(), warningsBefore + 2);
    EXPECT_NE(warnings[warningsBefore].find("touch"), std::string::npos) << warnings[warningsBefore];
}

TEST_F(ConfigFailureTest, LookupsTakeTheFirstMatchInFileOrder) {
    // ID 2 appears twice, with distances 5 and 9, and the lookup must give 5. The other two tables
    // repeat index 4 and LV 1 in the same way.
    writeConfig("scenes", R"({"scenes": [{"ID": 2, "distance": 5}, {"ID": 3, "distance": 6},
                                         {"ID": 2, "distance": 9}]})");
    writeConfig("achievements", R"({"achievements": [{"ID": 0, "index": 4, "count": 1},
                                                     {"ID": 1, "index": 4, "count": 2}]})");
    writeConfig("lifeUpgrade", R"({"upgradesConfig": [{"LV": 1, "power1": 100}, {"LV": 2, "power1": 120},
                                                     {"LV": 1, "power1": 999}]})");
    ASSERT_TRUE(config().GetScenes() && config().GetAchievement() && config().GetLifeUpgrade());

    const ScenesConfig& scenes = config().scenesConfig();
    ASSERT_NE(scenes.GetIDCfg(2), nullptr);
    EXPECT_EQ(scenes.GetIDCfg(2)->distance, 5);
    EXPECT_EQ(scenes.GetIDCfg(1), nullptr);
    EXPECT_EQ(config().achievementsConfig().GetIndexCfg(4)->count, 1);
    // A record with ID 0 exists, but none has index 0, so this also shows that the lookup compares
    // index and not ID.
    EXPECT_EQ(config().achievementsConfig().GetIndexCfg(0), nullptr);
    const UpgradesConfig& life = config().upgradesConfig(UpgradeType::LIFE);
    EXPECT_EQ(life.GetLVCfg(0), nullptr) << "levels start at 1";
    EXPECT_EQ(life.GetLVCfg(1)->power1, 100);
    EXPECT_EQ(life.GetLVCfg(2)->power1, 120);
    EXPECT_EQ(life.GetLVCfg(13), nullptr);
}

TEST_F(ConfigFailureTest, AnUnknownStoredIdFallsBackToTheFirstRecord) {
    // The IDs are out of order on purpose: the fallback must be c3, the first record in the file,
    // and not c1, which has the lowest ID.
    writeConfig("cars", R"({"cars": [{"ID": 3, "name": "c3"}, {"ID": 1, "name": "c1"}]})");
    ASSERT_TRUE(config().GetCars());
    const CarsConfig& cars = config().carsConfig();
    EXPECT_EQ(cars.GetIDCfgOrFirst(1)->name, "c1");
    // A known ID must not warn, which also makes the single warning counted below belong to the
    // lookup of 9.
    EXPECT_TRUE(log().warnings().empty());
    EXPECT_EQ(cars.GetIDCfgOrFirst(9)->name, "c3");
    ASSERT_EQ(log().warnings().size(), 1u);
    EXPECT_NE(log().warnings()[0].find("Configs/cars"), std::string::npos);

    writeConfig("cars", R"({"cars": []})");
    ASSERT_TRUE(config().GetCars());
    // With no first record to fall back on, even this lookup gives null, so callers still need to
    // check it.
    EXPECT_EQ(config().carsConfig().GetIDCfgOrFirst(1), nullptr);
}

}  // namespace
}  // namespace gb

/*
 * Loads the shipped configuration tables through the configuration singleton and checks the values
 * in them, not the loader. Each test starts from a full load, then walks one kind of table record
 * by record, carrying the previous record's values along where an order between records matters.
 * The language tests read the JSON files directly as well, because the mapped struct would hide a
 * member that is absent or of another type. Conditions that guard an index or a lookup use ASSERT,
 * so a bad table stops its test before anything is read out of range.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "ConfigFixture.h"
#include "core/GetConfig.h"
#include "engine/Resources.h"

namespace gb {
namespace {

using Json = nlohmann::json;

// The shipped data is made by hand; these checks hold it to what the game relies on.
class ConfigDataTest : public test::ConfigFixture {
protected:
    // The base SetUp has to run first, since it copies the data folder and builds the engine that
    // LoadAll reads from. LoadAll returns the paths of the tables that failed, and a failed ASSERT
    // here keeps the test body from running on half-loaded data.
    void SetUp() override {
        ConfigFixture::SetUp();
        ASSERT_TRUE(config().LoadAll().empty());
    }

    // The first record of a language file as written.
    Json languageRecord(const std::string& file) {
        // A file that can't be read becomes "{}", which has no "languages" member and so yields an
        // empty array. at(0) then throws, and the test fails instead of passing on an empty
        // record.
        std::string text = engine().resources().text("Configs/Language/" + file).value_or("{}");
        return Json::parse(text).value("languages", Json::array()).at(0);
    }
};

bool hasNonAscii(const std::string& text) {
    // The bytes are read as unsigned because plain char may be signed, and then a UTF-8 byte such
    // as 0xED would be negative and never reach 0x80.
    for (unsigned char c : text)
        if (c >= 0x80) return true;
    return false;
}

TEST_F(ConfigDataTest, ScenesAreConsistentAndGrowHarder) {
    const ScenesConfig& scenes = config().scenesConfig();
    ASSERT_EQ(scenes.GetCount() % 5, 0) << "chapters of five levels";
    double lastDistance = 0;
    // Starts far above any expected time so that the first level passes the comparison, while
    // lastDistance starting at 0 makes the first distance have to be positive.
    double lastMinTime = 1e9;
    for (int i = 0; i < scenes.GetCount(); ++i) {
        const SceneConfig& s = scenes.records()[static_cast<std::size_t>(i)];
        SCOPED_TRACE("level " + std::to_string(s.ID));
        EXPECT_EQ(s.ID, i + 1);
        EXPECT_GT(s.distance, lastDistance);
        EXPECT_GT(s.firstStarDis, 0);
        EXPECT_LT(s.firstStarDis, s.distance);
        EXPECT_FALSE(s.boss.empty());
        ASSERT_FALSE(s.cars.empty());
        // The weights pair with the cars by position, so the two lists must have the same length.
        ASSERT_EQ(s.carRandoms.size(), s.cars.size());
        for (double weight : s.carRandoms) EXPECT_GT(weight, 0);
        ASSERT_EQ(s.createCarTime.size(), 2u);
        EXPECT_GT(s.createCarTime[0], 0);
        EXPECT_LE(s.createCarTime[0], s.createCarTime[1]);
        // The shortest time between cars may stay level or fall, but not rise: 3, 3, 2 passes and
        // 2, 3 fails. Distance is stricter and must grow at each level.
        EXPECT_LE(s.createCarTime[0], lastMinTime);
        for (const std::string& name : s.cars) EXPECT_FALSE(name.empty());
        lastDistance = s.distance;
        lastMinTime = s.createCarTime[0];
    }
}

TEST_F(ConfigDataTest, CarsAreNumberedInListOrderAndTheFirstIsFree) {
    const CarsConfig& cars = config().carsConfig();
    ASSERT_GT(cars.GetCount(), 1);
    // Car n takes its prices and powers from column n of the upgrade tables, so a car beyond the
    // last column would have none.
    ASSERT_LE(cars.GetCount(), UpgradeConfig::kColumns) << "one upgrade column per car";
    EXPECT_EQ(cars.records()[0].price, 0);
    std::set<std::string> names;
    for (int i = 0; i < cars.GetCount(); ++i) {
        const CarConfig& car = cars.records()[static_cast<std::size_t>(i)];
        SCOPED_TRACE("car " + std::to_string(car.ID));
        // ID counts from 1 and index from 0, so the third car has ID 3 and index 2.
        EXPECT_EQ(car.ID, i + 1);
        EXPECT_EQ(car.index, i);
        EXPECT_TRUE(car.priceType == 0 || car.priceType == 1);
        if (i > 0) {
            EXPECT_GT(car.price, 0);
        }
        // insert gives false in second when the name is already in the set, which is how a
        // repeated name is caught.
        EXPECT_TRUE(names.insert(car.name).second) << "template names are distinct";
    }
}

TEST_F(ConfigDataTest, UpgradeTablesHoldTheBaseAndTwelveLevels) {
    for (int type = 0; type < GetConfig::kUpgradeTypes; ++type) {
        const UpgradesConfig& table = *config().upgradesConfigOf(type);
        SCOPED_TRACE(table.source());
        // Thirteen rows are level 0, the state before any upgrade, plus levels 1 to 12. The row
        // position must equal LV, as checked below.
        ASSERT_EQ(table.GetCount(), 13);
        for (int lv = 0; lv <= 12; ++lv) {
            const UpgradeConfig& row = table.records()[static_cast<std::size_t>(lv)];
            EXPECT_EQ(row.LV, lv);
            for (int n = 1; n <= UpgradeConfig::kColumns; ++n) {
                // Level 0 has no row beneath it, and lv - 1u would wrap around to a huge index.
                if (lv == 0) continue;
                const UpgradeConfig& below = table.records()[lv - 1u];
                EXPECT_GT(row.money(n), 0) << "LV " << lv << " column " << n;
                EXPECT_GE(row.power(n), below.power(n)) << "LV " << lv << " column " << n;
                // Prices must rise strictly only from level 3 on. Level 2 may cost the same as
                // level 1, and both only have to be above zero. Power may stay flat between any
                // two levels.
                if (lv > 2) {
                    EXPECT_GT(row.money(n), below.money(n)) << "LV " << lv << " column " << n;
                }
            }
        }
    }
}

TEST_F(ConfigDataTest, AchievementsAreNumberedAndCoverEveryKind) {
    std::set<int> kinds;
    // A generic lambda lets one set of checks serve both tables. The ASSERT inside it leaves only
    // the lambda, so the second table is still checked when the first is empty.
    auto check = [&kinds](const auto& table, bool daily) {
        SCOPED_TRACE(table.source());
        ASSERT_GT(table.GetCount(), 0);
        for (int i = 0; i < table.GetCount(); ++i) {
            const AchievementConfig& a = table.records()[static_cast<std::size_t>(i)];
            // Achievement IDs start at 0, unlike the scene and car IDs, which start at 1.
            EXPECT_EQ(a.ID, i);
            EXPECT_GE(a.type, 1);
            EXPECT_LE(a.type, 17);
            EXPECT_GT(a.count, 0);
            EXPECT_TRUE(a.rewardType == 1 || a.rewardType == 2);
            EXPECT_GT(a.reward, 0);
            if (daily) {
                EXPECT_TRUE(a.type <= 10 && a.type != 7) << "daily objectives must be reachable";
            }
            kinds.insert(a.type);
        }
    };
    check(config().achievementsConfig(), false);
    check(config().achievementDaysConfig(), true);
    // Types are held to 1 to 17 above, so 17 distinct values mean that each type occurs at least
    // once in the two tables taken together.
    EXPECT_EQ(kinds.size(), 17u);
}

TEST_F(ConfigDataTest, LanguageFilesHaveEveryKeyTranslated) {
    // Converting a default LanguageConfig to JSON lists its members with their types, so a field
    // added to the struct is required of the files without changing this test.
    Json keys = LanguageConfig{};
    Json english = languageRecord("english");
    for (const char* file : {"english", "chinese", "korea"}) {
        SCOPED_TRACE(file);
        Json record = languageRecord(file);
        // Equal sizes, together with each key being found below, also rule out extra keys in the
        // file.
        EXPECT_EQ(record.size(), keys.size());
        for (const auto& [key, unused] : keys.items()) {
            ASSERT_TRUE(record.contains(key)) << key;
            ASSERT_EQ(record[key].type(), keys[key].type()) << key;
            // Members that aren't strings, such as lists, only have to be non-empty, because the
            // text checks below would throw on them.
            if (!record[key].is_string()) {
                EXPECT_FALSE(record[key].empty()) << key;
                continue;
            }
            const std::string text = record[key].get<std::string>();
            EXPECT_FALSE(text.empty()) << key;
            // Chinese and Korean texts are expected to hold at least one non-ASCII character; a
            // purely ASCII one is taken for English left in place.
            if (std::string(file) != "english") {
                EXPECT_TRUE(hasNonAscii(text)) << key << " looks untranslated: " << text;
            }
        }
    }
}

TEST_F(ConfigDataTest, AchievementDescriptionsHoldTheTargetPlaceholder) {
    const char* descriptions[] = {"completeMatch",   "getMoneyInGame", "refitcar",       "takeMedical", "takeDrone",
                                  "takeFire",        "takeSpeedUp",    "takeStone",      "destroyCar",  "byPass",
                                  "haveCar",         "destroyMyCar",   "travelDistance", "travelGet",   "destroyCars",
                                  "getsprintEffect", "killBOSS"};
    for (const char* file : {"english", "chinese", "korea"}) {
        Json record = languageRecord(file);
        // An absent key reads as "", which has no "{0}" either, so it fails in the same way as a
        // text without the placeholder.
        for (const char* key : descriptions)
            EXPECT_NE(record.value(key, "").find("{0}"), std::string::npos) << file << " " << key;
    }
}

TEST_F(ConfigDataTest, OnlyTheAchievementDescriptionsAreFormatTexts) {
    // A text that gains a placeholder must have its key added here, or the test reports its
    // braces. Listing a key only exempts it and doesn't require braces in it.
    const std::set<std::string> formatTexts = {
        "completeMatch", "getMoneyInGame", "refitcar", "takeMedical", "takeDrone", "takeFire", "takeSpeedUp",
        "takeStone", "destroyCar", "byPass", "haveCar", "destroyMyCar", "travelDistance", "travelGet", "destroyCars",
        "getsprintEffect", "killBOSS",
        // the merge mode's texts with a number or a name in them
        "offlineTime", "carPower", "carShootSpeed", "coinFactor", "offlineFactor", "moreCarInfo", "studyCreateCar",
        "rankingBoard", "queryFailed", "saveFailed", "mergeCarName",
        // the road mode's numbered labels
        "chapterNumber", "levelNumber", "dayNumber", "watchForDiamonds"};
    for (const char* file : {"english", "chinese", "korea"}) {
        const Json record = languageRecord(file);
        for (const auto& [key, text] : record.items()) {
            if (formatTexts.contains(key) || !text.is_string()) continue;
            EXPECT_EQ(text.get<std::string>().find_first_of("{}"), std::string::npos)
                << file << " " << key << ": a plain label would show the braces";
        }
    }
}

}  // namespace
}  // namespace gb

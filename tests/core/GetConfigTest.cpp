/*
 * Checks how the configuration singleton maps files to tables: that the shipped files survive the
 * trip into structs and back, that each loader fills its own table from its own path, and that the
 * stored language selects the language file. The tests run against the fixture's copy of the
 * shipped data and a fresh singleton, so tables start out empty until a loader is called. The last
 * test loads everything and then reloads one table to show that the others are left alone.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ConfigFixture.h"
#include "core/GetConfig.h"
#include "engine/Resources.h"
#include "engine/StoredSettings.h"

namespace gb {
namespace {

using Json = nlohmann::json;

class GetConfigTest : public test::ConfigFixture {
protected:
    // The records array of a shipped file as written.
    Json rawRecords(const std::string& path, const char* member) {
        // An unreadable file or an absent member gives an empty array here instead of an
        // exception.
        return Json::parse(engine().resources().text(path).value_or("{}")).value(member, Json::array());
    }

    // Every record maps back to exactly the JSON it came from: no member of the file is misspelled (it would
    // be ignored) and none is missing (it would keep its default).
    template <class Table>
    void expectRoundTrip(const Table& table) {
        SCOPED_TRACE(table.source());
        Json raw = rawRecords(table.source(), Table::kMember);
        ASSERT_EQ(static_cast<int>(raw.size()), table.GetCount());
        // Without this check an empty table and an empty raw array would agree at 0 records, and
        // the round trip would pass without comparing anything.
        ASSERT_GT(table.GetCount(), 0);
        for (int i = 0; i < table.GetCount(); ++i) {
            // The assignment turns the struct back into JSON, which can then be compared with the
            // raw record member by member.
            Json mapped = table.records()[static_cast<std::size_t>(i)];
            EXPECT_EQ(mapped, raw[static_cast<std::size_t>(i)]) << "record " << i;
        }
    }
};

TEST_F(GetConfigTest, EveryShippedTableLoadsAndMapsEveryMember) {
    EXPECT_TRUE(config().LoadAll().empty());
    EXPECT_TRUE(log().errors().empty());
    expectRoundTrip(config().scenesConfig());
    expectRoundTrip(config().carsConfig());
    expectRoundTrip(config().achievementsConfig());
    expectRoundTrip(config().achievementDaysConfig());
    expectRoundTrip(config().languagesConfig());
    for (int type = 0; type < GetConfig::kUpgradeTypes; ++type) expectRoundTrip(*config().upgradesConfigOf(type));
}

TEST_F(GetConfigTest, EachUpgradeKindHasItsOwnFile) {
    struct Case {
        UpgradeType type;
        // A pointer to member function lets each row name the loader that must fill its table.
        bool (GetConfig::*loader)();
        const char* path;
    };
    const Case cases[] = {
        {UpgradeType::MAINGUN, &GetConfig::GetMainGunUpgrade, "Configs/mainGunUpgrade"},
        {UpgradeType::SUBGUN, &GetConfig::GeSubGunUpgrade, "Configs/subGunUpgrade"},
        {UpgradeType::LIFE, &GetConfig::GetLifeUpgrade, "Configs/lifeUpgrade"},
        {UpgradeType::MAGNET, &GetConfig::GetmagnetUpgrade, "Configs/magnetUpgrade"},
        {UpgradeType::DOUBLE, &GetConfig::GetDoubleUpgrade, "Configs/doubleUpgrade"},
        {UpgradeType::HURT, &GetConfig::GetHurtUpgrade, "Configs/hurtUpgrade"},
        {UpgradeType::SPEEDUP, &GetConfig::GeSpeedUpUpgrade, "Configs/speedUpUpgrade"},
        {UpgradeType::TREAT, &GetConfig::GeTreatUpgrade, "Configs/treatUpgrade"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Still empty at this point, which shows that none of the loaders run before it wrote into
        // this table.
        EXPECT_EQ(config().upgradesConfig(c.type).GetCount(), 0);
        // The inner parentheses are needed because a call binds more tightly than .* does.
        EXPECT_TRUE((config().*c.loader)());
        EXPECT_EQ(config().JsonAssetPath(), c.path);
        EXPECT_EQ(config().upgradesConfig(c.type).source(), c.path);
        // Addresses are compared, so the lookup by number and the one by kind must give the very
        // same table and not an equal copy.
        EXPECT_EQ(config().upgradesConfigOf(static_cast<int>(c.type)), &config().upgradesConfig(c.type));
    }
    // Valid numbers are 0 to 7. The values just outside give null and log one error each, so the
    // count of 2 below also shows that the eight loaders logged none.
    EXPECT_EQ(config().upgradesConfigOf(8), nullptr);
    EXPECT_EQ(config().upgradesConfigOf(-1), nullptr);
    EXPECT_EQ(log().errors().size(), 2u);
}

TEST_F(GetConfigTest, LanguageFileFollowsTheStoredLanguage) {
    struct Case {
        const char* stored;
        const char* path;
    };
    // Stored names must match exactly, including case: "KOREA" selects the Korean file, but
    // "korea" falls back to English, as an empty setting does.
    const Case cases[] = {{"CHINESE", "Configs/Language/chinese"},
                          {"ENGLISH", "Configs/Language/english"},
                          {"KOREA", "Configs/Language/korea"},
                          {"", "Configs/Language/english"},
                          {"korea", "Configs/Language/english"}};
    for (const Case& c : cases) {
        engine().settings().setString("LANGUAGE", c.stored);
        EXPECT_TRUE(config().GetLanguages());
        EXPECT_EQ(config().languagesConfig().source(), c.path) << c.stored;
    }
}

TEST_F(GetConfigTest, ReloadingTheLanguageReplacesOnlyTheLanguageTable) {
    ASSERT_TRUE(config().LoadAll().empty());
    ASSERT_EQ(config().languagesConfig().GetCfg()->play, "Play") << "no stored language: English";
    // The addresses of the record arrays are kept to detect a reload: a table rebuilt into a new
    // vector would show a different address even if its contents were equal.
    const SceneConfig* scenes = config().scenesConfig().records().data();
    const CarConfig* cars = config().carsConfig().records().data();
    const UpgradeConfig* mainGun = config().upgradesConfig(UpgradeType::MAINGUN).records().data();

    // The setting has to be stored before GetLanguages runs, since that call reads it to choose
    // the file.
    engine().settings().setString("LANGUAGE", "KOREA");
    ASSERT_TRUE(config().GetLanguages());
    EXPECT_EQ(config().languagesConfig().GetCfg()->play, "플레이");
    EXPECT_EQ(config().scenesConfig().records().data(), scenes);
    EXPECT_EQ(config().carsConfig().records().data(), cars);
    EXPECT_EQ(config().upgradesConfig(UpgradeType::MAINGUN).records().data(), mainGun);
}

}  // namespace
}  // namespace gb

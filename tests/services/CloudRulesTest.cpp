/*
 * Checks the cloud rules that need no server: cleaning names and codes typed by players, the text
 * shown for an error code, and how the stored settings choose a backend. The first tests call pure
 * functions with tables of input and expected output. The settings tests build a real service from
 * a settings store and look at its timeout, its files and the warnings it logs.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/LogCapture.h"
#include "engine/Resources.h"
#include "engine/StoredSettings.h"
#include "services/CloudError.h"
#include "services/CloudService.h"
#include "services/CloudSettings.h"
#include "services/Duihuanma.h"
#include "services/GameScore.h"
#include "services/RandomHex.h"

namespace gb::test {
namespace {

TEST(GameScoreTest, NamesAreCleanedForShowing) {
    struct Case {
        const char* raw;
        const char* shown;
    };
    // The limit is 16 characters, not bytes: the 18 Chinese characters are cut to 16, which take
    // 48 bytes. Trimming also happens after the cut: "abcdefghijklmno p" is cut to 15 letters and
    // a space, and the space then goes. Control characters and invalid bytes are dropped one by
    // one, so the escape byte vanishes but its "[31m" stays.
    const Case cases[] = {
        {"  车神  ", "车神"},
        {"a\tb\nc\x1b[31m", "abc[31m"},
        {"\xc2\x85name\x7f", "name"},
        {"bad\xff\xfeutf8", "badutf8"},
        {"一二三四五六七八九十一二三四五六七八", "一二三四五六七八九十一二三四五六"},
        {"abcdefghijklmno p", "abcdefghijklmno"},
        {"\u3000全角\u3000", "全角"},
        {"<color=red>x</color>", "<color=red>x</co"},
    };
    for (const Case& c : cases) EXPECT_EQ(GameScore::CleanName(c.raw), c.shown) << c.raw;
}

TEST(GameScoreTest, TheAddressKeepsCountryProvinceAndCity) {
    EXPECT_EQ(GameScore::Address("中国", "广东省", "深圳市"), "中国_广东省_深圳市_");
}

// Outer white space is trimmed; a character inside that does not fit turns the whole text into an
// empty string instead of being removed.
TEST(DuihuanmaTest, OnlyCodeShapedTextIsACode) {
    EXPECT_EQ(Duihuanma::CodeFrom("  ab12CD \n"), "ab12CD");
    for (const char* bad : {"", "   ", "ab 12", "ab'--", "../x", "码"}) EXPECT_EQ(Duihuanma::CodeFrom(bad), "") << bad;
}

TEST(CloudErrorTest, EveryCodeHasAText) {
    EXPECT_EQ(CloudError::message(CloudError::NotFound, "abc"), "object not found for abc");
    EXPECT_EQ(CloudError::message(CloudError::Timeout), "请求超时");
    // Codes without an entry, negative ones included, fall back to one general text.
    EXPECT_EQ(CloudError::message(418), "异常错误");
    EXPECT_EQ(CloudError::message(-7), "异常错误");
}

TEST(CloudSettingsTest, TheEmbeddedStoreLivesBesideTheProfile) {
    LogCapture log;
    const auto dir = std::filesystem::temp_directory_path() / ("gearbrawl-settings-" + RandomHex::make(4));
    {
        auto settings = StoredSettings::openFile(dir / "profile.db");
        auto service = CloudSettings::createService(*settings, Resources::defaultRoot());
        EXPECT_TRUE(std::filesystem::exists(dir / "cloud.db"));
        // Milliseconds, and the default, since nothing was stored.
        EXPECT_EQ(service->timeout().count(), 10000);
    }
    std::filesystem::remove_all(dir);
}

TEST(CloudSettingsTest, AServerWithoutAUrlFallsBackToTheEmbeddedStore) {
    LogCapture log;
    auto settings = StoredSettings::inMemory();
    settings->setString(CloudSettings::CLOUDBACKEND, CloudSettings::kServer);
    settings->setInt(CloudSettings::CLOUDTIMEOUT, 250);
    auto service = CloudSettings::createService(*settings, Resources::defaultRoot());
    EXPECT_EQ(service->timeout().count(), 250);
    // Exactly one warning: the fallback is reported but does not stop the game from getting a
    // service.
    ASSERT_EQ(log.warnings().size(), 1u);
    EXPECT_NE(log.warnings()[0].find("without a URL"), std::string::npos);
}

TEST(CloudSettingsTest, TheLaunchIdIsAGuidWithoutDashes) {
    const std::string& id = CloudSettings::launchId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    // Compares addresses: repeated calls return the same string object, so the id cannot change
    // during a launch.
    EXPECT_EQ(&CloudSettings::launchId(), &id);
}

}  // namespace
}  // namespace gb::test

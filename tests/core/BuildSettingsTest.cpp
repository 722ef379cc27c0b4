/*
 * Checks how two components take their configuration: UserConfig reads the BuildSettings file, and
 * LoadingManager loads the game tables, picks a level and switches a loading cover. A test first
 * writes or removes config files through the fixture and then adds the component to the active
 * scene, because the component reads them as it is added. Level selection comes later, in the
 * first engine step. Problems are counted through the shared log.
 */
#include <gtest/gtest.h>

#include <string>

#include "ConfigFixture.h"
#include "core/LoadingManager.h"
#include "core/UserConfig.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace gb {
namespace {

class BuildSettingsTest : public test::ConfigFixture {
protected:
    // Gives the component a new object of its own, so one test can add several of the same type,
    // as the table of bad values does.
    template <class T>
    T& addToScene() {
        return engine().scenes().activeScene().createObject(typeid(T).name()).template addComponent<T>();
    }
};

// The desktop build lets the player choose the language and serves rewarded videos through the scene network
// (the simulated video on the desktop).
TEST_F(BuildSettingsTest, ShippedSettingsAreTheDesktopBuild) {
    UserConfig& user = addToScene<UserConfig>();
    EXPECT_EQ(user.languageType(), LanguageType::MULTI);
    // Without a file this value is 4, so 3 shows that the shipped file was really read.
    EXPECT_EQ(user.curADType(), 3);
    EXPECT_EQ(user.curPurchaserType(), 3);
    EXPECT_EQ(user.curQudao(), UserConfig::QUDAO::NONE);
    EXPECT_EQ(user.logAppKey(), "");
    EXPECT_TRUE(log().errors().empty());
    EXPECT_TRUE(log().warnings().empty());
#if GB_DEVELOPER
    EXPECT_FALSE(user.isBuyCar());
#endif
}

TEST_F(BuildSettingsTest, ValuesAreReadAndBadOnesFallBackToTheDefault) {
    struct Case {
        const char* json;
        LanguageType language;
        int purchaser;
        UserConfig::QUDAO qudao;
        const char* appKey;
        // Number of errors this row alone must add to the log.
        std::size_t errors;
    };
    // A key left out takes its default silently, while a bad value takes the default and logs one
    // error. The third row has two bad values, 9 and -1, so it ends with CHINESE, 3 and two
    // errors.
    const Case cases[] = {
        {R"({"languageType": 0, "curPurchaserType": 0, "curQudao": "TapTap",
             "logAppKey": "0123456789abcdef0123456789ABCDEF"})",
         LanguageType::MULTI, 0, UserConfig::QUDAO::TapTap, "0123456789abcdef0123456789ABCDEF", 0},
        {R"({"languageType": 3, "curQudao": "_4399"})", LanguageType::KOREA, 3, UserConfig::QUDAO::_4399, "", 0},
        {R"({"languageType": 9, "curPurchaserType": -1})", LanguageType::CHINESE, 3, UserConfig::QUDAO::NONE, "", 2},
        {R"({"curQudao": "Nowhere", "logAppKey": "not-a-key"})", LanguageType::CHINESE, 3, UserConfig::QUDAO::NONE, "",
         2},
        {R"({"languageType": "English"})", LanguageType::CHINESE, 3, UserConfig::QUDAO::NONE, "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        writeConfig("BuildSettings", c.json);
        // The log keeps growing over the rows, so the count is taken before the component reads
        // the file and subtracted afterwards.
        std::size_t errorsBefore = log().errors().size();
        UserConfig& user = addToScene<UserConfig>();
        EXPECT_EQ(user.languageType(), c.language);
        EXPECT_EQ(user.curPurchaserType(), c.purchaser);
        EXPECT_EQ(user.curQudao(), c.qudao);
        EXPECT_EQ(user.logAppKey(), c.appKey);
        EXPECT_EQ(log().errors().size() - errorsBefore, c.errors);
    }
}

TEST_F(BuildSettingsTest, AMissingFileLeavesTheDefaults) {
    removeConfig("BuildSettings");
    UserConfig& user = addToScene<UserConfig>();
    EXPECT_EQ(user.languageType(), LanguageType::CHINESE);
    EXPECT_EQ(user.curADType(), 4);
    // A missing file is one warning, unlike a bad value, which is an error.
    EXPECT_EQ(log().warnings().size(), 1u);
}

TEST_F(BuildSettingsTest, ChannelNamesAreTheMemberNames) {
    EXPECT_EQ(UserConfig::QudaoName(UserConfig::QUDAO::TapTap), "TapTap");
    EXPECT_EQ(UserConfig::QudaoName(UserConfig::QUDAO::_360), "_360");
    EXPECT_EQ(UserConfig::QudaoName(UserConfig::QUDAO::Huluxia), "Huluxia");
    // Turns the values 0 to 9 into names and back. A channel numbered 10 or higher needs a larger
    // bound here to be covered.
    for (int q = 0; q <= 9; ++q) {
        auto qudao = static_cast<UserConfig::QUDAO>(q);
        EXPECT_EQ(UserConfig::QudaoFromName(UserConfig::QudaoName(qudao)), qudao) << q;
    }
}

TEST_F(BuildSettingsTest, LoadingManagerLoadsTheTablesAndSelectsLevelOne) {
    LoadingManager& loading = addToScene<LoadingManager>();
    EXPECT_TRUE(loading.failedTables().empty());
    EXPECT_GT(config().scenesConfig().GetCount(), 0) << "tables load when the component wakes";
    EXPECT_EQ(loading.sceneConfig(), nullptr);
    // Waking loads the tables but leaves the level null; this step selects it.
    engine().step(0.016f);
    ASSERT_NE(loading.sceneConfig(), nullptr);
    EXPECT_EQ(loading.sceneConfig()->ID, 1);
    EXPECT_EQ(loading.mainUIIndex(), 1);

    // Reloading replaces the tables, so a pointer into the old ones could not be relied on here.
    ASSERT_TRUE(config().GetScenes());
    EXPECT_EQ(loading.sceneConfig()->ID, 1) << "the selected level is a copy, kept across reloads";
    loading.setSceneConfig(nullptr);
    EXPECT_EQ(loading.sceneConfig(), nullptr);
}

TEST_F(BuildSettingsTest, LoadingManagerReportsTablesThatFailed) {
    removeConfig("achievementsDay");
    writeConfig("scenes", R"({"scenes": [{"ID": 1, "cars": "AI1"}]})");
    LoadingManager& loading = addToScene<LoadingManager>();
    // The vectors are compared in order, so the failed tables must be listed with achievementsDay
    // before scenes.
    EXPECT_EQ(loading.failedTables(), (std::vector<std::string>{"Configs/achievementsDay", "Configs/scenes"}));
    EXPECT_TRUE(errorMentions("LoadingManager", "Configs/achievementsDay", "Configs/scenes"));
    // Two failed tables must not stop the others from loading.
    EXPECT_GT(config().carsConfig().GetCount(), 0);
    engine().step(0.016f);
    EXPECT_EQ(loading.sceneConfig(), nullptr) << "no level to select";
}

TEST_F(BuildSettingsTest, LoadingCoverShowsAndHides) {
    LoadingManager& loading = addToScene<LoadingManager>();
    GameObject& cover = engine().scenes().activeScene().createObject("Loading");
    // No cover is set yet, so this call must do nothing and not fail.
    loading.ShowLoading(true);
    loading.setLoadingImage(&cover);
    loading.ShowLoading(false);
    EXPECT_FALSE(cover.activeSelf());
    loading.ShowLoading(true);
    EXPECT_TRUE(cover.activeSelf());
    loading.CloseLoading();
    EXPECT_FALSE(cover.activeSelf());
    // The manager still refers to the cover when it is destroyed; the next call must cope with
    // that, and loadingImage() must then read null.
    GameObject::destroy(&cover);
    loading.ShowLoading(true);
    EXPECT_EQ(loading.loadingImage(), nullptr);
}

}  // namespace
}  // namespace gb

/*
 * Runs the game from its start screen on a real profile file to check that a language choice is
 * stored, survives a restart and reaches the labels, and that each mode leads back home. The
 * fixture builds an engine with the three modes registered and can tear it down and build it
 * again, with the profile kept or deleted. Tests put their settings or build configuration in
 * place before opening the start screen, which acts on them. Taps go through object paths, and the
 * outcome is read from labels, scene names and stored settings.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "core/DataInst.h"
#include "core/GetConfig.h"
#include "core/LanguageType.h"
#include "core/UserConfig.h"
#include "core/UserInfo.h"
#include "engine/Engine.h"
#include "engine/HeadlessDriver.h"
#include "engine/ManualClock.h"
#include "engine/NullAudioBackend.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/StoredSettings.h"
#include "engine/Text.h"
#include "merge/MergeMode.h"
#include "road/RoadBattle.h"
#include "road/RoadMenu.h"

namespace gb::test {
namespace {

constexpr const char* kChooser = "Canvas/LanguageInit";

// The game from its start screen on a profile file with the shipped build settings (the player chooses the
// language); restart() starts the game again on the same profile.
class FirstStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name keep tests that run at the same time out of each other's
        // profile; a directory left by an earlier run is deleted so that the first start finds
        // nothing stored.
        mDir = std::filesystem::temp_directory_path() /
               ("gb-first-" + std::to_string(::getpid()) + "-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(mDir);
        start();
    }
    void TearDown() override {
        stop();
        std::filesystem::remove_all(mDir);
    }

    void start() {
        EngineOptions options;
        options.settings = StoredSettings::openFile(mDir / "profile.db");
        // A fixed clock and seed make every start of the game repeatable.
        options.clock = std::make_unique<ManualClock>(DateTime{2024, 5, 1, 12, 0, 0});
        options.seed = 777;
        engine = std::make_unique<Engine>(std::move(options));
        MergeMode::registerContent(*engine);
        RoadMenu::registerContent(*engine);
        RoadBattle::registerContent(*engine);
        driver = std::make_unique<HeadlessDriver>(*engine);
    }
    // The driver refers to the engine and so goes first. The engine is told to quit before it is
    // destroyed, and the singletons, which outlive it, are reset so that the next start cannot see
    // values from this one.
    void stop() {
        driver.reset();
        if (engine) engine->quit();
        engine.reset();
        DataInst<UserInfo>::Reset();
        GetConfig::ResetInst();
    }
    void restart() {
        stop();
        start();
    }
    // The first start of a new install.
    void startFresh() {
        // The files may be deleted only between stop() and start(), while no engine has the
        // profile open.
        stop();
        std::filesystem::remove_all(mDir);
        start();
    }
    // Must return void, because ASSERT_TRUE leaves the function with a plain return.
    void openHome() {
        ASSERT_TRUE(driver->loadScene("Home"));
        driver->step();
    }

    // Tests that the object exists, not that it is active, so a chooser that is merely hidden
    // still counts as open.
    bool chooserOpen() const { return engine->scenes().find(kChooser) != nullptr; }
    // A missing label yields a readable mismatch in the test output instead of an exception.
    std::string label(const char* path) const { return driver->text(path).value_or("<none>"); }
    std::string scene() const { return engine->scenes().activeScene().name(); }
    StoredSettings& store() { return engine->settings(); }

    std::filesystem::path mDir;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<HeadlessDriver> driver;
};

TEST_F(FirstStartTest, ChoosingALanguageStoresItClosesTheChooserAndSwitchesTheLabels) {
    struct Case {
        const char* button;
        const char* stored;
        const char* merge;
        const char* road;
    };
    const Case cases[] = {{"Chinese", UserInfo::CHINESE, "合成战车", "公路战斗"},
                          {"English", UserInfo::ENGLISH, "Merge war cars", "Road combat"},
                          {"Korean", UserInfo::KOREA, "전차 합성", "도로 전투"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // The language stored by the previous case would keep the chooser away, so each case needs
        // an empty profile.
        startFresh();
        openHome();
        ASSERT_TRUE(chooserOpen()) << "a first start asks for the language";
        EXPECT_EQ(label("Canvas/Merge/Text"), "Merge war cars") << "no language yet: the English table";

        ASSERT_TRUE(driver->tapObject(std::string(kChooser) + "/Frame/" + c.button));
        driver->step();
        // The cast throws if the engine runs on another audio backend. The engine is new in each
        // case, so a click from an earlier one cannot satisfy the check.
        const auto sounds = dynamic_cast<NullAudioBackend&>(engine->audio()).playedNames();
        EXPECT_NE(std::find(sounds.begin(), sounds.end(), "buttonSound"), sounds.end()) << "the button clicks";
        EXPECT_FALSE(chooserOpen());
        EXPECT_EQ(store().getString(UserInfo::LANGUAGE), c.stored);
        EXPECT_EQ(store().getInt(UserInfo::Lauched), 1);
        EXPECT_EQ(label("Canvas/Merge/Text"), c.merge);
        EXPECT_EQ(label("Canvas/Road/Text"), c.road);
    }
}

TEST_F(FirstStartTest, SecondStartGoesStraightHomeInTheChosenLanguage) {
    openHome();
    ASSERT_TRUE(driver->tapObject(std::string(kChooser) + "/Frame/Korean"));
    // The choice has to be in the profile file once stop() is done, since the new engine has only
    // that to read from.
    restart();
    openHome();
    EXPECT_FALSE(chooserOpen());
    EXPECT_EQ(label("Canvas/Merge/Text"), "전차 합성");
}

// A build with a fixed language stores it on the first start; a Chinese build on every start.
TEST_F(FirstStartTest, FixedLanguageBuildNeverShowsTheChooser) {
    struct Case {
        LanguageType build;
        const char* stored;  // null: a first start
        const char* language;
        const char* merge;
    };
    // A Korean build fills an empty profile with Korean, an English build leaves a stored Korean
    // alone, and a Chinese build replaces a stored English.
    const Case cases[] = {{LanguageType::KOREA, nullptr, UserInfo::KOREA, "전차 합성"},
                          {LanguageType::ENGLISH, UserInfo::KOREA, UserInfo::KOREA, "전차 합성"},
                          {LanguageType::CHINESE, UserInfo::ENGLISH, UserInfo::CHINESE, "合成战车"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        startFresh();
        if (c.stored) {
            store().setString(UserInfo::LANGUAGE, c.stored);
            // A stored language goes together with the launch mark, so these cases count as later
            // starts.
            store().setInt(UserInfo::Lauched, 1);
        }
        // Placed in the kept scene so that it is still there when Home loads, and created before
        // that load, which is when the build language takes effect.
        engine->scenes().keptScene().createObject("UserConfig").addComponent<UserConfig>().setLanguageType(c.build);
        openHome();
        EXPECT_FALSE(chooserOpen());
        EXPECT_EQ(store().getString(UserInfo::LANGUAGE), c.language);
        EXPECT_EQ(store().getInt(UserInfo::Lauched), 1);
        EXPECT_EQ(label("Canvas/Merge/Text"), c.merge);
    }
}

// The merge mode speaks the chosen language: a purchase that cannot be paid tips in English.
TEST_F(FirstStartTest, MergeModeTipsInTheChosenLanguage) {
    store().setInt(UserInfo::STUDY, 6);
    // No coins, so the purchase below must be refused.
    store().setString(UserInfo::MYCOIN, "0");
    openHome();
    ASSERT_TRUE(driver->tapObject(std::string(kChooser) + "/Frame/English"));
    ASSERT_TRUE(driver->tapObject("Canvas/Merge"));
    // There is no step in between: the scene has to be open by the time tapObject() returns.
    ASSERT_EQ(scene(), "Tafang");
    ASSERT_TRUE(driver->tapObject("Canvas/BottomBar/CreatCar"));
    EXPECT_EQ(label("Canvas/AlwaysTop/TafangTopUI/Tip"), "Not enough coins");
}

// Every mode leads back: merge -> home, road menu -> home, road battle (pause) -> road menu.
TEST_F(FirstStartTest, EveryModeLeadsBackHome) {
    store().setInt(UserInfo::Lauched, 1);
    store().setInt(UserInfo::STUDY, 6);
    openHome();
    ASSERT_FALSE(chooserOpen());
    struct Step {
        const char* tap;
        const char* scene;
    };
    // The order matters: each tap needs the screen that the step before it opened.
    const Step steps[] = {{"Canvas/Merge", "Tafang"},
                          {"Canvas/BottomBar/Home", "Home"},
                          {"Canvas/Road", "Main"},
                          {"Canvas/Top/Home", "Home"},
                          {"Canvas/Road", "Main"}};
    const std::string mergeCaption = label("Canvas/Merge/Text"), roadCaption = label("Canvas/Road/Text");
    EXPECT_NE(mergeCaption, roadCaption);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.tap);
        ASSERT_TRUE(driver->tapObject(s.tap));
        // Captions are checked before and after an extra frame, so a label that is right only from
        // the second frame on fails here.
        if (scene() == "Home") {
            EXPECT_EQ(label("Canvas/Merge/Text"), mergeCaption) << "from the first frame the screen is drawn";
            EXPECT_EQ(label("Canvas/Road/Text"), roadCaption);
        }
        driver->step();
        EXPECT_EQ(scene(), s.scene);
        if (scene() == "Home") {
            EXPECT_EQ(label("Canvas/Merge/Text"), mergeCaption) << "the start screen keeps its captions";
            EXPECT_EQ(label("Canvas/Road/Text"), roadCaption);
        }
    }
    // The battle is loaded directly by its scene name and runs for one second before it is paused;
    // the Home button used next sits on the pause panel and leads to the road menu, not to the
    // start screen.
    ASSERT_TRUE(driver->loadScene("001"));
    driver->step(60);
    ASSERT_TRUE(driver->tapObject("Canvas/Top/Pause"));
    ASSERT_TRUE(driver->tapObject("Canvas/Zanting/Panel/Home"));
    driver->step();
    EXPECT_EQ(scene(), "Main");
    ASSERT_TRUE(driver->tapObject("Canvas/Top/Home"));
    driver->step();
    EXPECT_EQ(label("Canvas/Merge/Text"), mergeCaption) << "back from a battle";
    EXPECT_EQ(label("Canvas/Road/Text"), roadCaption);
}

}  // namespace
}  // namespace gb::test

/*
 * Gives menu tests a whole game to drive without a screen or an outside service. SetUp() installs
 * the cloud, opens a clean profile and hands it to startEngine(), the one place where an engine is
 * built. Tests then load the menu, act through the driver and wait with awaitCloud(). The raw
 * pointers to the cloud and the clock only observe objects owned by the service and the engine.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/DataInst.h"
#include "core/GetConfig.h"
#include "core/UserInfo.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/HeadlessDriver.h"
#include "engine/LogCapture.h"
#include "engine/ManualClock.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/StoredSettings.h"
#include "road/MainUIManager.h"
#include "road/RoadMenu.h"
#include "road/UIManagerData.h"
#include "services/CloudService.h"
#include "services/CloudSettings.h"
#include "services/EmbeddedCloudBackend.h"

namespace gb::test {

// The road menu on a fresh engine with a hand-moved clock and an in-memory cloud; the profile outlives an
// engine restart (restart()).
class SettingFixture : public ::testing::Test {
protected:
    // A fixed start, so results that depend on the day do not change with the date of the run.
    static constexpr DateTime kNow{2024, 5, 20, 10, 0, 0};

    void SetUp() override {
        auto backend = EmbeddedCloudBackend::open("", CloudSettings::schemaSql(Resources::defaultRoot()), false);
        // Taken before the move below, which leaves the local pointer empty.
        cloud = backend.get();
        CloudService::install(std::make_unique<CloudService>(std::move(backend)));
        std::filesystem::remove(profilePath());
        startEngine(StoredSettings::openFile(profilePath()));
        // The profile starts as already launched, with car 1 owned and chosen, so tests begin past
        // the first run.
        store().setInt(UserInfo::Lauched, 1);
        store().setInt(UserInfo::CarKey(1), 1);
        store().setInt(UserInfo::CAR, 1);
    }
    void TearDown() override {
        // The driver works on the engine and has to go first. The profile is removed last, once
        // the engine that held it is gone.
        driver.reset();
        engine.reset();
        CloudService::install(nullptr);
        resetSingletons();
        std::filesystem::remove(profilePath());
    }

    void startEngine(std::unique_ptr<StoredSettings> settings, DateTime now = kNow) {
        driver.reset();
        engine.reset();
        // Done between the two engines, so the new one reads its data from the given settings and
        // not from objects filled under the old one.
        resetSingletons();
        auto ownedClock = std::make_unique<ManualClock>(now);
        clock = ownedClock.get();
        EngineOptions options;
        options.settings = std::move(settings);
        options.clock = std::move(ownedClock);
        // A fixed seed gives the same random sequence in every run.
        options.seed = 7;
        engine = std::make_unique<Engine>(std::move(options));
        RoadMenu::registerContent(*engine);
        driver = std::make_unique<HeadlessDriver>(*engine);
    }

    // Closes the game (pausing it first, as phones do) and starts it again at `now` with the same profile.
    void restart(DateTime now) {
        engine->setApplicationPaused(true);
        driver->step();
        // The save must come first: openFile() is evaluated before startEngine() begins, while the
        // old engine still exists.
        engine->settings().save();
        startEngine(StoredSettings::openFile(profilePath()), now);
    }

    bool openMenu() { return driver->loadScene(MainUIManager::kMenuScene); }
    GameObject* find(const std::string& path) { return engine->scenes().activeScene().find(path); }
    template <class T>
    T* component(const std::string& path) {
        GameObject* object = find(path);
        return object ? object->getComponent<T>() : nullptr;
    }
    // Steps until the cloud has answered everything.
    void awaitCloud() {
        // A timeout is reported but does not end the test. The two steps afterwards let the game
        // act on the last answer.
        EXPECT_TRUE(driver->settle([] { return CloudService::shared().pending() == 0; }));
        driver->step(2);
    }

    // Belongs to the current engine, so a reference must not be kept across restart().
    StoredSettings& store() { return engine->settings(); }
    UserInfo& user() { return DataInst<UserInfo>::Inst(); }

    // Declared first and therefore destroyed last, so it listens for as long as the engine lives.
    LogCapture log{LogLevel::Warning};
    EmbeddedCloudBackend* cloud = nullptr;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<HeadlessDriver> driver;
    ManualClock* clock = nullptr;

private:
    static std::filesystem::path profilePath() {
        // Process id and test name keep tests that run at the same time out of each other's
        // profile.
        return std::filesystem::temp_directory_path() /
               ("gb_progression_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".db");
    }

    static void resetSingletons() {
        DataInst<UserInfo>::Reset();
        DataInst<UIManagerData>::Reset();
        GetConfig::ResetInst();
    }
};

}  // namespace gb::test

#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/DataInst.h"
#include "core/GameInst.h"
#include "core/GetConfig.h"
#include "core/LoadingManager.h"
#include "core/UserInfo.h"
#include "engine/Engine.h"
#include "engine/HeadlessDriver.h"
#include "engine/LogCapture.h"
#include "engine/ManualClock.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/StoredSettings.h"
#include "road/InitScript.h"
#include "road/MainUIManager.h"
#include "road/RoadMenu.h"
#include "road/UIManagerData.h"

namespace gb::test {

// A fresh engine with the road menu registered, in-memory settings (or a profile file that outlives the engine),
// a hand-moved clock and a fixed seed; the log lines are captured.
class RoadMenuFixture : public ::testing::Test {
protected:
    static constexpr std::uint32_t kSeed = 99;
    static constexpr DateTime kNow{2024, 5, 20, 10, 0, 0};

    void SetUp() override { startEngine(StoredSettings::inMemory()); }
    void TearDown() override {
        driver.reset();
        engine.reset();
        resetSingletons();
    }

    void startEngine(std::unique_ptr<StoredSettings> settings, DateTime now = kNow,
                     const std::filesystem::path& resourceDir = {}) {
        driver.reset();
        engine.reset();
        resetSingletons();
        auto ownedClock = std::make_unique<ManualClock>(now);
        clock = ownedClock.get();
        EngineOptions options;
        options.settings = std::move(settings);
        options.clock = std::move(ownedClock);
        options.seed = kSeed;
        options.screenSize = {540, 960};
        if (!resourceDir.empty()) options.resourceDir = resourceDir;
        engine = std::make_unique<Engine>(std::move(options));
        RoadMenu::registerContent(*engine);
        driver = std::make_unique<HeadlessDriver>(*engine);
    }

    // A stand-in for the battle scene, which another part of the game builds.
    void registerBattle() {
        engine->scenes().registerScene(MainUIManager::kBattleScene, [](Scene& scene) { scene.createObject("Battle"); });
    }

    // A profile that has completed its first start, with the given lives.
    void storeLives(int lifes, int cap, float restLifeTimer = 0) {
        store().setInt(UserInfo::Lauched, 1);
        store().setInt(UserInfo::Lifes, lifes);
        store().setInt(UserInfo::MaxLife, cap);
        store().setFloat(UserInfo::RestLifeTimer, restLifeTimer);
    }

    bool openMenu() { return driver->loadScene(MainUIManager::kMenuScene); }
    // Opens the map, picks the chapter and plays the level of it, all by taps.
    void playByTaps(int chapter, int level) {
        ASSERT_TRUE(driver->tapObject("Canvas/Play/Start"));
        ASSERT_TRUE(driver->tapObject("Canvas/MapSection/Chapters/Chapter" + std::to_string(chapter)));
        ASSERT_TRUE(driver->tapObject("Canvas/Section/Level" + std::to_string(level)));
        driver->step(2);
    }

    std::string activeScene() { return engine->scenes().activeScene().name(); }
    StoredSettings& store() { return engine->settings(); }
    UIManagerData& registry() { return DataInst<UIManagerData>::Inst(); }

    static std::filesystem::path tempPath(const std::string& name) {
        return std::filesystem::temp_directory_path() /
               ("gb_road_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" + name);
    }

    LogCapture log{LogLevel::Warning};
    std::unique_ptr<Engine> engine;
    std::unique_ptr<HeadlessDriver> driver;
    ManualClock* clock = nullptr;

private:
    static void resetSingletons() {
        DataInst<UserInfo>::Reset();
        DataInst<UIManagerData>::Reset();
        GetConfig::ResetInst();
    }
};

}  // namespace gb::test

/*
 * Gives each test its own headless engine with a hand-moved clock, in which the menu and its
 * windows run as in the game. SetUp builds the engine, driver and purchase service; a test then
 * calls openMenu, or loads a scene itself and calls addConfig. TearDown also resets the
 * process-wide instances, which would otherwise carry one test's values into the next.
 */
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <memory>
#include <string>

#include "core/DataInst.h"
#include "core/GetConfig.h"
#include "core/UserConfig.h"
#include "core/UserInfo.h"
#include "engine/Engine.h"
#include "engine/HeadlessDriver.h"
#include "engine/LogCapture.h"
#include "engine/ManualClock.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "progression/Purchaser.h"
#include "progression/ScriptedPurchaseService.h"
#include "road/MainUIManager.h"
#include "road/RoadMenu.h"
#include "road/UIManagerData.h"

namespace gb::test {

// The road menu with the progression windows, in-memory settings, a hand-moved clock, UTC local time, a scripted
// purchase service and purchases on (or off).
class StoreFixture : public ::testing::Test {
protected:
    static constexpr DateTime kNow{2024, 5, 20, 10, 0, 0};

    void SetUp() override {
        setenv("TZ", "UTC", 1);
        // The C library takes over the changed TZ only with this call.
        tzset();
        auto ownedClock = std::make_unique<ManualClock>(kNow);
        // The engine takes ownership below; this plain pointer stays valid only until
        // engine.reset().
        clock = ownedClock.get();
        EngineOptions options;
        options.clock = std::move(ownedClock);
        // A fixed seed keeps random choices the same from run to run.
        options.seed = 7;
        engine = std::make_unique<Engine>(std::move(options));
        RoadMenu::registerContent(*engine);
        // Just a canvas, for tests that must run without the menu's objects.
        engine->scenes().registerScene("Bare",
                                       [](Scene& scene) { scene.createObject("Canvas", GameObject::Kind::Ui); });
        driver = std::make_unique<HeadlessDriver>(*engine);
        service = std::make_shared<ScriptedPurchaseService>();
        Purchaser::setService(service);
    }
    void TearDown() override {
        Purchaser::setService(nullptr);
        // The driver is built on the engine, so it goes first.
        driver.reset();
        engine.reset();
        DataInst<UserInfo>::Reset();
        DataInst<UIManagerData>::Reset();
        GetConfig::ResetInst();
    }

    // The menu scene, a Purchaser and the build's purchase service type.
    void openMenu(int purchaserType = 3) {
        ASSERT_TRUE(driver->loadScene(MainUIManager::kMenuScene));
        addConfig(purchaserType);
    }
    void addConfig(int purchaserType) {
        Purchaser::Ensure(engine->scenes());
        engine->scenes().activeScene().createObject("Config").addComponent<UserConfig>().setCurPurchaserType(
            purchaserType);
        // One frame, so that the new components have run before the test goes on.
        driver->step();
    }

    UserInfo& user() { return DataInst<UserInfo>::Inst(); }
    StoredSettings& store() { return engine->settings(); }

    // Captures from construction on, so warnings logged during SetUp are included.
    LogCapture log{LogLevel::Warning};
    std::unique_ptr<Engine> engine;
    std::unique_ptr<HeadlessDriver> driver;
    std::shared_ptr<ScriptedPurchaseService> service;
    ManualClock* clock = nullptr;
};

}  // namespace gb::test

#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "core/DataInst.h"
#include "core/GameSounds.h"
#include "core/GetConfig.h"
#include "core/UserInfo.h"
#include "engine/Engine.h"
#include "engine/HeadlessDriver.h"
#include "engine/PoolManager.h"
#include "engine/StoredSettings.h"
#include "road/BattleSceneBuilder.h"
#include "road/HeroManager.h"
#include "road/MatchUIManger.h"
#include "road/RoadBattle.h"

namespace gb::test {

// Frames the headless driver steps in one second of play.
constexpr int kSecond = 60;

// A fresh engine with the road battle registered, in-memory settings and a fixed seed.
class RoadCarFixture : public ::testing::Test {
protected:
    void SetUp() override { startEngine(); }
    void TearDown() override {
        driver.reset();
        engine.reset();
        GetConfig::ResetInst();
    }

    void startEngine() {
        driver.reset();
        engine.reset();
        GetConfig::ResetInst();
        EngineOptions options;
        options.settings = StoredSettings::inMemory();
        options.seed = 7;
        engine = std::make_unique<Engine>(std::move(options));
        GameSounds::registerAll(engine->resources());
        RoadBattle::registerContent(*engine);
        driver = std::make_unique<HeadlessDriver>(*engine);
    }

    // Opens the battle on a profile past its first start (which would write the start defaults).
    void openBattle() {
        store().setInt(UserInfo::Lauched, 1);
        ASSERT_TRUE(driver->loadScene(BattleSceneBuilder::kSceneName));
        driver->step(2);
        ASSERT_NE(hero(), nullptr);
    }

    HeroManager* hero() { return HeroManager::Inst(); }
    MatchUIManger* hud() { return MatchUIManger::inst(); }
    StoredSettings& store() { return engine->settings(); }

    std::unique_ptr<Engine> engine;
    std::unique_ptr<HeadlessDriver> driver;
};

}  // namespace gb::test

#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "core/DataInst.h"
#include "core/GetConfig.h"
#include "core/UserInfo.h"
#include "engine/Engine.h"
#include "engine/HeadlessDriver.h"
#include "engine/ManualClock.h"
#include "engine/SceneManager.h"
#include "engine/StoredSettings.h"
#include "merge/MergeMode.h"
#include "road/FinityWarDataMgr.h"
#include "road/RoadBattle.h"
#include "road/RoadMenu.h"
#include "road/UIManagerData.h"

namespace gb::test {

// The whole game (start screen, merge mode, road menu and battle) on a given profile with a fixed seed and a
// hand-moved clock, opened on the start screen; the process-wide singletons are reset around it.
class AutoPlayFixture : public ::testing::Test {
protected:
    void TearDown() override { reset(); }

    void start(std::unique_ptr<StoredSettings> settings, std::uint32_t seed,
               std::unique_ptr<AudioBackend> audio = nullptr) {
        reset();
        EngineOptions options;
        options.audio = std::move(audio);
        options.settings = std::move(settings);
        options.clock = std::make_unique<ManualClock>(DateTime{2024, 5, 1, 12, 0, 0});
        options.seed = seed;
        engine = std::make_unique<Engine>(std::move(options));
        MergeMode::registerContent(*engine);
        RoadMenu::registerContent(*engine);
        RoadBattle::registerContent(*engine);
        driver = std::make_unique<HeadlessDriver>(*engine);
        ASSERT_TRUE(driver->loadScene("Home"));
    }

    void reset() {
        driver.reset();
        engine.reset();
        GetConfig::ResetInst();
        DataInst<UserInfo>::Reset();
        DataInst<UIManagerData>::Reset();
        DataInst<FinityWarDataMgr>::Reset();
    }

    std::unique_ptr<Engine> engine;
    std::unique_ptr<HeadlessDriver> driver;
};

}  // namespace gb::test

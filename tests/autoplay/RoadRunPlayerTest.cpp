#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "autoplay/AutoPlayHands.h"
#include "autoplay/RoadRunPlayer.h"
#include "autoplay/RoadSteering.h"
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
namespace {

class RoadRunPlayerTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }

    void reset() {
        driver.reset();
        engine.reset();
        GetConfig::ResetInst();
        DataInst<UserInfo>::Reset();
        DataInst<UIManagerData>::Reset();
        DataInst<FinityWarDataMgr>::Reset();
    }

    void start(std::uint32_t seed) {
        reset();
        EngineOptions options;
        options.settings = StoredSettings::inMemory();
        options.clock = std::make_unique<ManualClock>(DateTime{2024, 5, 1, 12, 0, 0});
        options.seed = seed;
        engine = std::make_unique<Engine>(std::move(options));
        MergeMode::registerContent(*engine);
        RoadMenu::registerContent(*engine);
        RoadBattle::registerContent(*engine);
        driver = std::make_unique<HeadlessDriver>(*engine);
        ASSERT_TRUE(driver->loadScene("Home"));
    }

    RoadRunPlayer::Run play(std::uint32_t seed, bool steering) {
        start(seed);
        AutoPlayHands hands(*driver);
        RoadRunPlayer player(hands);
        player.setSteering(steering);
        return player.play();
    }

    std::unique_ptr<Engine> engine;
    std::unique_ptr<HeadlessDriver> driver;
};

TEST_F(RoadRunPlayerTest, Debug) {
    for (bool steer : {false, true}) {
        int hits = 0, pickups = 0, coins = 0, won = 0;
        double minutes = 0;
        for (std::uint32_t seed = 1; seed <= 12; ++seed) {
            const RoadRunPlayer::Run run = play(seed, steer);
            hits += run.hits, pickups += run.pickups, coins += run.coins, minutes += run.minutes, won += run.won;
        }
        std::printf("steer %d: %.2f min, hits %d (%.1f/min), pickups %d coins %d won %d\n", steer, minutes, hits,
                    hits / minutes, pickups, coins, won);
    }
}

}  // namespace
}  // namespace gb::test
#include "road/HeroManager.h"
#include "engine/Transform.h"
namespace gb::test {
TEST_F(RoadRunPlayerTest, DebugFinger) {
    start(1);
    engine->settings().setInt(UserInfo::Lauched, 1);
    ASSERT_TRUE(driver->loadScene("001"));
    driver->step(3);
    HeroManager::Inst()->setIsSpeedUp(true);
    AutoPlayHands hands(*driver);
    for (int f = 0; f < 240; ++f) {
        const Vec2 target{(f / 60) % 2 ? 5.0f : -5.0f, (f / 60) % 2 ? -8.0f : -16.0f};
        RoadSteering::steer(hands, target);
        hands.wait(1);
        if (f % 6 == 0) std::printf("f %d target %.1f,%.1f at %.2f,%.2f\n", f, target.x, target.y, HeroManager::Inst()->transform().position().x, HeroManager::Inst()->transform().position().y);
    }
}
}

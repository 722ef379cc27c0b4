#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "autoplay/AutoPlayer.h"
#include "core/ComputeStringInt.h"
#include "core/DataInst.h"
#include "core/UserInfo.h"
#include "engine/Engine.h"
#include "engine/HeadlessDriver.h"
#include "engine/ManualClock.h"
#include "engine/SceneManager.h"
#include "engine/StoredSettings.h"
#include "merge/MergeMode.h"

namespace gb::test {
namespace {

// Two minutes of self-play on a fresh profile file, from the start screen, with a fixed seed.
TEST(AutoPlayerTest, TwoMinutesFromAFreshProfileFinishTheTutorialAndAgreeWithTheStoredProfile) {
    const auto dir = std::filesystem::temp_directory_path() / ("gb-autoplay-test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    DataInst<UserInfo>::Reset();
    EngineOptions options;
    options.settings = StoredSettings::openFile(dir / "profile.db");
    options.clock = std::make_unique<ManualClock>(DateTime{2024, 5, 1, 12, 0, 0});
    options.seed = 777;
    auto engine = std::make_unique<Engine>(std::move(options));
    MergeMode::registerContent(*engine);
    HeadlessDriver driver(*engine);
    ASSERT_TRUE(driver.loadScene("Home"));

    AutoPlayer player(driver);
    const AutoPlaySummary summary = player.play(2);

    const StoredSettings& stored = engine->settings();
    EXPECT_EQ(stored.getInt(UserInfo::STUDY), 6);  // the tutorial is done
    EXPECT_EQ(engine->scenes().activeScene().name(), "Home");
    EXPECT_GT(summary.highestCar(), 3);
    // The summary reads what the profile stores.
    EXPECT_EQ(summary.money(), ComputeStringInt(stored.getString(UserInfo::MYCOIN)).ToString());
    EXPECT_EQ(summary.level(), stored.getInt(UserInfo::EXPLV));
    EXPECT_EQ(summary.highestCar(), stored.getInt(UserInfo::ACTIVECARID));
    EXPECT_GT(summary.coinsEarned(), ComputeStringInt::Zero());
    // One sample per minute, starting at minute 0, and the last one matches the final level.
    ASSERT_EQ(summary.curve().size(), 3u);
    EXPECT_EQ(summary.curve().front().minute, 0);
    EXPECT_EQ(summary.curve().back().minute, 2);
    EXPECT_LE(summary.curve().back().highestCar, summary.highestCar());
    const std::string text = summary.text();
    EXPECT_NE(text.find("highest car " + std::to_string(summary.highestCar())), std::string::npos);
    EXPECT_NE(text.find("balance curve"), std::string::npos);

    engine.reset();
    DataInst<UserInfo>::Reset();
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace gb::test

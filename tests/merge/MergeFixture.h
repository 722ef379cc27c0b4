#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "core/DataInst.h"
#include "core/GameInst.h"
#include "core/GetConfig.h"
#include "core/UserInfo.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GridLayoutGroup.h"
#include "engine/HeadlessDriver.h"
#include "engine/LogCapture.h"
#include "engine/ManualClock.h"
#include "engine/StoredSettings.h"
#include "engine/Transform.h"
#include "merge/Door.h"
#include "merge/MergeMode.h"
#include "merge/TafangDoorCar.h"
#include "merge/TafangUIManager.h"

namespace gb::test {

// The merge scene "Tafang" built by the game's own content, played through the headless driver on a
// 540 x 960 screen (two canvas units per pixel) with a manual clock and a fixed seed. The profile lives in a
// file, so restart() starts a new engine on the same profile.
class MergeFixture : public ::testing::Test {
protected:
    static constexpr std::uint32_t kSeed = 777;
    static constexpr DateTime kStart{2024, 5, 1, 12, 0, 0};

    void SetUp() override {
        mDir = std::filesystem::temp_directory_path() /
               ("gb-merge-" + std::to_string(::getpid()) + "-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(mDir);
        startEngine();
    }
    void TearDown() override {
        driver.reset();
        engine.reset();
        DataInst<UserInfo>::Reset();
        GetConfig::ResetInst();
        std::filesystem::remove_all(mDir);
    }

    // A new engine on the same profile file of a returning player who chose Chinese, the clock at `now`, no
    // tables loaded yet; the scene is not loaded.
    void startEngine(DateTime now = kStart) {
        driver.reset();
        engine.reset();
        DataInst<UserInfo>::Reset();
        GetConfig::ResetInst();
        EngineOptions options;
        options.settings = StoredSettings::openFile(mDir / "profile.db");
        options.clock = std::make_unique<ManualClock>(now);
        options.seed = kSeed;
        engine = std::make_unique<Engine>(std::move(options));
        MergeMode::registerContent(*engine);
        driver = std::make_unique<HeadlessDriver>(*engine);
        store().setInt(UserInfo::Lauched, 1);
        store().setString(UserInfo::LANGUAGE, UserInfo::CHINESE);
    }
    // A new engine on a new, empty profile.
    void startFresh() {
        driver.reset();
        engine.reset();
        std::filesystem::remove_all(mDir);
        startEngine();
    }
    // Quits the running game (which saves) and starts it again on the same profile at `now`.
    void restart(DateTime now = kStart) {
        engine->quit();
        startEngine(now);
        load();
    }
    void load() { ASSERT_TRUE(driver->loadScene("Tafang")); }
    // Marks the tutorial done, then loads the scene.
    void loadAfterTutorial() {
        store().setInt(UserInfo::STUDY, 6);
        load();
    }

    TafangUIManager& manager() { return *GameInst<TafangUIManager>::Inst(); }
    StoredSettings& store() { return engine->settings(); }
    Door& door(size_t i) { return *manager().doors.at(i); }
    static std::string slotPath(size_t i) { return "Canvas/Garage/Doors/Door" + std::to_string(i); }
    static std::string carPath(size_t i) { return slotPath(i) + "/Car"; }

    // Fills slot i with car id directly, as a purchase would.
    void putCar(size_t i, int carID) { door(i).setCarID(carID); }
    // Drags the garage car of slot `from` onto slot `to`.
    bool dragToSlot(size_t from, size_t to) {
        auto target = driver->screenPoint(slotPath(to));
        return target && driver->dragObject(carPath(from), *target);
    }
    // Drags the garage car of slot `from` into the battle zone.
    bool dragToBattle(size_t from) { return driver->dragObject(carPath(from), {270, 300}); }
    bool dragToScrap(size_t from) {
        auto target = driver->screenPoint("Canvas/BottomBar/Scrap");
        return target && driver->dragObject(carPath(from), *target);
    }
    bool tapBuild() { return driver->tapObject("Canvas/BottomBar/CreatCar"); }
    std::string topText(const char* name) {
        return driver->text(std::string("Canvas/AlwaysTop/TafangTopUI/") + name).value_or("<none>");
    }
    // The ids of the slots, 0 for empty ones.
    std::vector<int> ids() {
        std::vector<int> found;
        for (auto& d : manager().doors) found.push_back(d ? d->carID() : -1);
        return found;
    }
    // Whether a log line from line `from` on contains `part`.
    bool logged(const std::string& part, size_t from = 0) const {
        const std::vector<std::string> lines = log.lines();
        return std::any_of(lines.begin() + static_cast<std::ptrdiff_t>(std::min(from, lines.size())), lines.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }

    LogCapture log;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<HeadlessDriver> driver;

private:
    std::filesystem::path mDir;
};

}  // namespace gb::test

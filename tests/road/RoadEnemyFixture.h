/*
 * Gives enemy tests a small battle whose run state sits in plain members. startEngine tears down
 * what came before, clears the singletons, registers content and a bare scene, then wires the
 * hooks of RoadRun to those members, so enemy code reads frozen, spawning and won from here and
 * reports score, revives and game overs back. Tests flip the members directly, and call loadBattle
 * before touching anything that lives in the scene.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/DataInst.h"
#include "core/GameInst.h"
#include "core/GetConfig.h"
#include "core/LoadingManager.h"
#include "core/UserInfo.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/HeadlessDriver.h"
#include "engine/LogCapture.h"
#include "engine/ObjectPool.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/StoredSettings.h"
#include "road/FinityWarDataMgr.h"
#include "road/RoadEnemies.h"
#include "road/RoadPool.h"
#include "road/RoadRun.h"
#include "road/RoadScoreUploader.h"
#include "road/ThreeToOneManager.h"
#include "road/UIManagerData.h"

namespace gb::test {

// A fresh engine with the enemies and end-of-run windows registered, a fixed seed and in-memory settings. The
// battle scene "001" is a stand-in holding the canvas with the head-up display "Canvas/Hud", a roadside
// layer and a loading manager; the run it reports through RoadRun is the fixture's own: its numbers and
// whether it is frozen, spawning or won, with counts of the car's revives and game overs. Pickups, bullets
// and explosions are plain stand-in templates.
class RoadEnemyFixture : public ::testing::Test {
protected:
    static constexpr std::uint32_t kSeed = 7;
    static constexpr const char* kPickups[] = {
        "Dollar",  "moneys",      "Double",      "SpeedUp",           "Magnet",     "HurtUp", "LifeUp",
        "Diamond", "Explosion02", "AI_bullet02", "BossBullet/Bullet", "MissileFall"};

    void SetUp() override { startEngine(); }
    void TearDown() override {
        driver.reset();
        engine.reset();
        resetSingletons();
    }

    void startEngine(const std::filesystem::path& resourceDir = {}) {
        // The driver is built on the engine, so it is destroyed first; the singletons are cleared
        // last, after anything the engine's teardown may still use.
        driver.reset();
        engine.reset();
        resetSingletons();
        EngineOptions options;
        options.settings = StoredSettings::inMemory();
        options.seed = kSeed;
        if (!resourceDir.empty()) options.resourceDir = resourceDir;
        engine = std::make_unique<Engine>(std::move(options));
        RoadEnemies::registerContent(*engine);
        // The inner lambda copies only the pointer, which stays valid because the names are string
        // literals.
        for (const char* name : kPickups)
            engine->resources().registerTemplate(
                name, [name] { return std::make_unique<GameObject>(name, GameObject::Kind::World); });
        engine->scenes().registerScene("001", [](Scene& scene) {
            GameObject& canvas = scene.createObject("Canvas", GameObject::Kind::Ui);
            canvas.addComponent<Canvas>();
            canvas.createChild("Hud");
            scene.createObject("ShadowMove");
            scene.createObject("Loading").addComponent<LoadingManager>();
        });
        driver = std::make_unique<HeadlessDriver>(*engine);
        // Only the numbers, the win and the counts start over; frozen and spawning keep what the
        // test set, so a flag chosen before startEngine still holds afterwards.
        numbers = {};
        won = false;
        revives = gameOvers = 0;
        wireRun();
    }

    void wireRun() {
        RoadRun::Hooks& hooks = RoadRun::hooks();
        // Each hook reads its member when called, so a flag changed in the middle of a run takes
        // effect at once.
        hooks.frozen = [this] { return frozen; };
        hooks.spawning = [this] { return spawning; };
        hooks.won = [this] { return won; };
        hooks.addScore = [this](int n) { numbers.score += n; };
        hooks.bossDestroyed = [this] { won = true; };
        hooks.revive = [this] { ++revives; };
        hooks.gameOver = [this] { ++gameOvers; };
        hooks.hud = [this] { return engine->scenes().find("Canvas/Hud"); };
        hooks.numbers = [this] { return &numbers; };
    }

    bool loadBattle() { return driver->loadScene("001"); }
    GameObject* hud() { return engine->scenes().find("Canvas/Hud"); }
    ObjectPool& pool() { return RoadPool::Pool(); }
    StoredSettings& store() { return engine->settings(); }
    UserInfo& user() { return DataInst<UserInfo>::Inst(); }
    FinityWarDataMgr& war() { return DataInst<FinityWarDataMgr>::Inst(); }
    // Dereferences without a check, so the battle must be loaded first: its scene creates the
    // manager.
    LoadingManager& loading() { return *GameInst<LoadingManager>::Inst(); }
    int destroyedCount() { return store().getInt(UserInfo::HAVEDESTROYPLAN); }
    // Spawned instances of every template whose path starts with the prefix.
    size_t spawned(const std::string& prefix) {
        size_t total = 0;
        // rfind from position 0 can match only at the start, which makes this a prefix test:
        // "AICars/AI" counts the nine numbered cars, while "AICars/" adds the missile and the
        // obstacles.
        for (const std::string& path : knownTemplates())
            if (path.rfind(prefix, 0) == 0) total += pool().spawnedCount(path);
        return total;
    }
    // The pool is asked path by path, so a template missing from this list is not counted by
    // spawned.
    static std::vector<std::string> knownTemplates() {
        std::vector<std::string> paths;
        for (int i = 1; i <= 9; ++i) paths.push_back("AICars/AI" + std::to_string(i));
        for (const char* name : {"AICars/Missile", "AICars/Obstacle", "AICars/Obstacle 1"}) paths.push_back(name);
        for (const char* name : kPickups) paths.push_back(name);
        return paths;
    }

    // Declared before the engine and so destroyed after it. startEngine does not renew it, so
    // errors add up over several starts in one test.
    LogCapture log{LogLevel::Warning};
    std::unique_ptr<Engine> engine;
    std::unique_ptr<HeadlessDriver> driver;
    RunNumbers numbers;
    bool frozen = false;
    bool spawning = true;
    bool won = false;
    int revives = 0;
    int gameOvers = 0;

private:
    static void resetSingletons() {
        DataInst<UserInfo>::Reset();
        DataInst<UIManagerData>::Reset();
        DataInst<FinityWarDataMgr>::Reset();
        DataInst<ThreeToOneManager>::Reset();
        GetConfig::ResetInst();
        // The hooks capture this fixture, so they are dropped before it goes away.
        RoadRun::hooks() = {};
        RoadScoreUploader::Install(nullptr);
    }
};

}  // namespace gb::test

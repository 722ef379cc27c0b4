#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/DataInst.h"
#include "core/GameInst.h"
#include "core/UserInfo.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/HeadlessDriver.h"
#include "engine/Log.h"
#include "engine/ObjectPool.h"
#include "engine/PoolManager.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/StoredSettings.h"
#include "merge/Door.h"
#include "merge/MergeMode.h"
#include "merge/TafangAICar.h"
#include "merge/TafangBullet.h"
#include "merge/TafangDoorCar.h"
#include "merge/TafangMyCar.h"
#include "merge/TafangUIManager.h"

namespace gb::test {

// The merge scene with the battle strip, a fixed seed, a fresh profile past the tutorial (STUDY 6 unless a
// test says otherwise before calling load()), and helpers that place enemies, war cars and bullets.
class BattleFixture : public ::testing::Test {
protected:
    static constexpr std::uint32_t kSeed = 4321;

    void SetUp() override {
        Log::setEchoToStderr(false);
        EngineOptions options;
        options.settings = StoredSettings::inMemory();
        options.seed = kSeed;
        engine = std::make_unique<Engine>(std::move(options));
        DataInst<UserInfo>::Reset();
        TafangMyCar::bulletCount = 1;
        store().setInt(UserInfo::STUDY, 6);
        driver = std::make_unique<HeadlessDriver>(*engine);
    }
    void TearDown() override {
        driver.reset();
        engine.reset();
        DataInst<UserInfo>::Reset();
        Log::setEchoToStderr(true);
    }

    // Registers the merge mode and loads its scene.
    void load() {
        MergeMode::registerContent(*engine);
        ASSERT_TRUE(driver->loadScene("Tafang"));
    }

    TafangUIManager& manager() { return *GameInst<TafangUIManager>::Inst(); }
    UserInfo& user() { return DataInst<UserInfo>::Inst(); }
    StoredSettings& store() { return engine->settings(); }
    ObjectPool& pool() { return engine->pools().pool("Cars"); }

    // An enemy from the pool at an anchored position under the enemy parent, with the given health.
    TafangAICar& spawnEnemy(const std::string& name, const std::string& blood, Vec2 anchored = {0, 600}) {
        GameObject* object = engine->pools().spawn("Cars", name, &manager().aiCarsParent->gameObject());
        object->rectTransform()->setAnchoredPosition(anchored);
        manager().aiCars.emplace_back(&object->transform());
        auto* car = object->getComponent<TafangAICar>();
        car->maxBlood = blood;
        car->setCurBlood(blood);
        car->Init();
        return *car;
    }

    // A bullet of a car id with a damage value, placed on an enemy (it touches it on the next frame).
    TafangBullet& bulletAt(const TafangAICar& target, int carID, const std::string& power) {
        GameObject* object =
            engine->pools().spawn("Cars", TafangMyCar::BulletPath(carID), &manager().myCarsParent->gameObject(),
                                  target.transform().position());
        auto* bullet = object->getComponent<TafangBullet>();
        bullet->power = power;
        bullet->isCrit = bullet->isOut = bullet->isCross = bullet->isIce = false;
        bullet->carID = carID;
        return *bullet;
    }

    // Puts a car of the id into a free garage slot and sends it into battle, as a drop into the battle zone does.
    TafangMyCar& sendWarCar(int carID) {
        Door* door = manager().IsNoneDoor();
        EXPECT_NE(door, nullptr) << "no free slot";
        door->setCarID(carID);
        Transform* war = door->doorCar->CreateWarCar();
        return *war->gameObject().getComponent<TafangMyCar>();
    }
    // Calls a war car back to its slot and empties the slot.
    void recall(TafangMyCar& car) {
        Handle<Door> door = car.door;
        door->Recall();
        door->setCarID(0);
    }

    std::vector<TafangAICar*> liveEnemies() {
        std::vector<TafangAICar*> found;
        for (auto& t : manager().aiCars)
            if (t) found.push_back(t->gameObject().getComponent<TafangAICar>());
        return found;
    }

    std::unique_ptr<Engine> engine;
    std::unique_ptr<HeadlessDriver> driver;
};

}  // namespace gb::test

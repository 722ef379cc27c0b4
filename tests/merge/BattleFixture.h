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
#include "merge/BattleStripTemplates.h"
#include "merge/Door.h"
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

    // Builds and loads the merge scene.
    void load() {
        Resources& resources = engine->resources();
        BattleStripTemplates::registerAll(resources);
        engine->scenes().registerScene("Tafang", [](Scene& scene) {
            GameObject& canvas = scene.createObject("Canvas", GameObject::Kind::Ui);
            canvas.addComponent<Canvas>();
            GameObject& aiCars = canvas.createChild("AICars");
            GameObject& myCars = canvas.createChild("MyCars");
            GameObject& missiles = canvas.createChild("MissileBorns");
            for (float x : {-300.0f, 0.0f, 300.0f})
                missiles.createChild("M").rectTransform()->setAnchoredPosition({x, -900});
            GameObject& borns = canvas.createChild("AIBorns");
            for (int i = 0; i < 3; ++i)
                borns.createChild("AIBorn" + std::to_string(i))
                    .rectTransform()
                    ->setAnchoredPosition({-300.0f + 300 * i, 900});
            auto& manager = canvas.addComponent<TafangUIManager>();
            manager.aiCarsParent = &aiCars.transform();
            manager.myCarsParent = &myCars.transform();
            manager.missileBornParent = &missiles.transform();
            BattleStripTemplates::attachSpawners(borns);
        });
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

    // Sends a car of the id into battle from a garage slot, the way a drop into the battle zone does.
    TafangMyCar& sendWarCar(int carID) {
        GameObject& slot =
            engine->scenes().activeScene().createObject("Slot" + std::to_string(mSlots.size()), GameObject::Kind::Ui);
        auto& door = slot.addComponent<Door>();
        door.setCarID(carID);
        auto& doorCar = slot.createChild("car").addComponent<TafangDoorCar>();
        doorCar.curDoor = &door;
        door.doorCar = &doorCar;
        manager().doors.emplace_back(&door);
        mSlots.emplace_back(&door);
        Transform* war = doorCar.CreateWarCar();
        return *war->gameObject().getComponent<TafangMyCar>();
    }

    std::vector<TafangAICar*> liveEnemies() {
        std::vector<TafangAICar*> found;
        for (auto& t : manager().aiCars)
            if (t) found.push_back(t->gameObject().getComponent<TafangAICar>());
        return found;
    }

    std::unique_ptr<Engine> engine;
    std::unique_ptr<HeadlessDriver> driver;

private:
    std::vector<Handle<Door>> mSlots;
};

}  // namespace gb::test

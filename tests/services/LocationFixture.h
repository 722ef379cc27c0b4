#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/DataInst.h"
#include "core/UserInfo.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/HeadlessDriver.h"
#include "engine/LogCapture.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/StoredSettings.h"
#include "services/LocationBridge.h"
#include "services/LocationInfo.h"

namespace gb::test {

// Stands where the merge controller receives the location result: on `messgae` it reads the result and, on
// success, keeps the address in the profile, else remembers the tip it would show.
class LocationReceiver : public Component {
public:
    void awake() override {
        registerMessage(std::string(LocationBridge::kReadyMessage), [this](std::string_view) {
            ++notified;
            last = LocationBridge::Instance().ReadLocationInfo();
            if (last->NErrorCode != 0)
                tip = last->SErrorCode;
            else
                DataInst<UserInfo>::Inst().setAddress(last->SCountry, last->SProvince, last->SCity);
        });
    }

    int notified = 0;
    std::optional<LocationInfo> last;
    std::string tip;
};

// An engine with an in-memory profile and a scene holding the receiver at the bridge's receiver path.
class LocationFixture : public ::testing::Test {
protected:
    void SetUp() override {
        EngineOptions options;
        options.settings = StoredSettings::inMemory();
        engine = std::make_unique<Engine>(std::move(options));
        DataInst<UserInfo>::Reset();
        engine->scenes().registerScene("Location", [this](Scene& scene) {
            GameObject& canvas = scene.createObject("Canvas", GameObject::Kind::Ui);
            receiver = &canvas.createChild("TafangUIManager", GameObject::Kind::Ui).addComponent<LocationReceiver>();
        });
        driver = std::make_unique<HeadlessDriver>(*engine);
        driver->loadScene("Location");
    }
    void TearDown() override {
        DataInst<UserInfo>::Reset();
        driver.reset();
        engine.reset();
    }

    StoredSettings& store() { return engine->settings(); }
    Platform& platform() { return engine->platform(); }
    std::string storedAddress() { return store().getString(UserInfo::ADDRESS); }

    LogCapture log;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<HeadlessDriver> driver;
    LocationReceiver* receiver = nullptr;
};

}  // namespace gb::test

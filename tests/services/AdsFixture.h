#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/GameInst.h"
#include "core/UserConfig.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/HeadlessDriver.h"
#include "engine/LogCapture.h"
#include "engine/PanelManager.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "services/ADTYPE.h"
#include "services/AdRewardTarget.h"
#include "services/AdsTest.h"
#include "services/ScriptedAdNetwork.h"

namespace gb::test {

// A reward panel that counts its grants in a table the fixture owns and closes itself, as the game's do.
class CountingRewardPanel : public Panel, public AdRewardTarget {
public:
    static inline std::map<ADS, int>* grants = nullptr;

    explicit CountingRewardPanel(ADS placement) : mPlacement(placement) {}
    ADS adPlacement() const override { return mPlacement; }
    void AdSuccess() override {
        ++(*grants)[mPlacement];
        close();
    }

private:
    ADS mPlacement;
};

struct SpeedPanel : CountingRewardPanel {
    static constexpr std::string_view kTemplatePath = "UI/TestSpeed";
    SpeedPanel() : CountingRewardPanel(ADS::DOUBLESPEED) {}
};

struct MoreCarPanel : CountingRewardPanel {
    static constexpr std::string_view kTemplatePath = "UI/TestMoreCar";
    MoreCarPanel() : CountingRewardPanel(ADS::GETMORECAR) {}
};

// An engine with a camera, a canvas with a panel manager, the build settings and the ad manager on a network
// chosen by the test (a scripted one unless given), the analytics events it records and the grants of the
// reward panels.
class AdsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        CountingRewardPanel::grants = &grants;
        EngineOptions options;
        options.seed = 7;
        engine = std::make_unique<Engine>(std::move(options));
        driver = std::make_unique<HeadlessDriver>(*engine);
        registerPanel<SpeedPanel>("SpeedPanel");
        registerPanel<MoreCarPanel>("MoreCarPanel");
        engine->scenes().registerScene("Ads", [this](Scene& scene) { build(scene); });
    }
    void TearDown() override {
        driver.reset();
        engine.reset();
        CountingRewardPanel::grants = nullptr;
    }

    static std::string unit(ADS placement) { return std::string(ADSName(placement)); }
    // Loads the scene with the ad manager serving `type` through the scripted network, or through its
    // default (the desktop simulation); its start runs in that frame.
    void start(ADTYPE type, bool scripted = true) {
        adType = type;
        served = scripted ? network : nullptr;
        driver->loadScene("Ads");
        ads = GameInst<AdsTest>::Inst();
    }

    void step(int frames = 1) { driver->step(frames); }
    PanelManager& panels() { return *PanelManager::current(); }
    int grantsOf(ADS placement) const {
        auto it = grants.find(placement);
        return it == grants.end() ? 0 : it->second;
    }
    int grantCount() const {
        int total = 0;
        for (const auto& [placement, count] : grants) total += count;
        return total;
    }
    long loadsOf(const std::string& unit) const { return std::ranges::count(network->loads(), unit); }
    bool logged(const std::string& line) const {
        const std::vector<std::string> lines = log.lines();
        return std::ranges::find(lines, line) != lines.end();
    }

    LogCapture log;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<HeadlessDriver> driver;
    std::shared_ptr<ScriptedAdNetwork> network = std::make_shared<ScriptedAdNetwork>();
    AdsTest* ads = nullptr;
    std::map<ADS, int> grants;
    std::vector<std::pair<std::string, std::string>> events;

private:
    template <class T>
    void registerPanel(std::string name) {
        engine->resources().registerTemplate(std::string(T::kTemplatePath), [name] {
            auto object = std::make_unique<GameObject>(name, GameObject::Kind::Ui);
            object->addComponent<T>();
            return object;
        });
    }
    void build(Scene& scene) {
        scene.createObject("Main Camera").addComponent<Camera>();
        GameObject& canvas = scene.createObject("Canvas", GameObject::Kind::Ui);
        canvas.addComponent<Canvas>();
        canvas.addComponent<PanelManager>();
        scene.createObject("UserConfig").addComponent<UserConfig>().setCurADType(static_cast<int>(adType));
        AdsTest& manager = scene.createObject("Ads").addComponent<AdsTest>();
        manager.setNetwork(served);
        manager.setEventRecorder(
            [this](const std::string& event, const std::string& stage) { events.emplace_back(event, stage); });
    }

    ADTYPE adType = ADTYPE::SCENE_NETWORK_RELAY;
    std::shared_ptr<AdNetwork> served;
};

}  // namespace gb::test

/*
 * Loads the merge scene with a scripted ad network in place of a real one, so that tests decide
 * when a video is ready, completes or fails. A test calls loadWithAds first, then readies a
 * placement, opens its panel and taps by a path below the common canvas layer.
 */
#pragma once

#include <memory>
#include <string>

#include "core/GameInst.h"
#include "core/UserConfig.h"
#include "engine/PanelManager.h"
#include "engine/SceneManager.h"
#include "merge/MergeFixture.h"
#include "services/ADTYPE.h"
#include "services/AdsTest.h"
#include "services/ScriptedAdNetwork.h"

namespace gb::test {

// The merge scene after the tutorial (STUDY 6), its ad manager serving the slot network through a scripted
// network whose units are the placements' names.
class RewardFixture : public MergeFixture {
protected:
    void loadWithAds() {
        store().setInt(UserInfo::STUDY, 6);
        // The ad type is set on an object in the kept scene before loading, so it is already there
        // when the merge scene starts.
        engine->scenes()
            .keptScene()
            .createObject("UserConfig")
            .addComponent<UserConfig>()
            .setCurADType(static_cast<int>(ADTYPE::SLOT_NETWORK));
        // A failed assertion leaves only this helper, not the calling test.
        ASSERT_TRUE(engine->scenes().loadSceneNow("Tafang"));
        network = std::make_shared<ScriptedAdNetwork>();
        ASSERT_NE(GameInst<AdsTest>::Inst(), nullptr);
        GameInst<AdsTest>::Inst()->setNetwork(network);
        driver->step();
        network->reportInitialised();
        driver->step();
    }
    void makeReady(ADS placement) {
        network->setReady(std::string(ADSName(placement)), true);
        // Gives the game a frame to notice the change before a panel is opened.
        driver->step();
    }
    PanelManager& panels() { return *PanelManager::current(); }
    static std::string panelPath(const std::string& path) { return "Canvas/Common/" + path; }
    bool tapPanel(const std::string& path) { return driver->tapObject(panelPath(path)); }
    std::string panelText(const std::string& path) { return driver->text(panelPath(path)).value_or("<none>"); }
    std::string tipText() { return topText("Tip"); }

    std::shared_ptr<ScriptedAdNetwork> network;
};

}  // namespace gb::test

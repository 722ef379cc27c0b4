/*
 * Plays rewarded videos that end well or badly against the road mode's revive windows and its
 * diamond hint, and checks that a reward comes from a watched video and comes once. One table of
 * endings drives both, each entry acting on the scripted network and saying whether payment is
 * due. The fixtures load their scene first and then swap its ad manager for one on that network,
 * so a tap on a video button ends up there. A case marks the placement ready, opens the window,
 * taps, plays an ending and compares counters or balance.
 */
#include <functional>
#include <memory>
#include <string>

#include "core/GameInst.h"
#include "core/UserConfig.h"
#include "progression/GetCoinTip.h"
#include "progression/StoreFixture.h"
#include "progression/WatchADTip.h"
#include "road/ReviveWindow.h"
#include "road/RoadEnemyFixture.h"
#include "services/ADTYPE.h"
#include "services/AdsTest.h"
#include "services/ScriptedAdNetwork.h"

namespace gb::test {
namespace {

// How a rewarded video can end, and whether it pays.
struct VideoEnd {
    const char* name;
    std::function<void(ScriptedAdNetwork&)> end;
    bool pays;
};

const VideoEnd kVideoEnds[] = {
    {"watched, reported twice",
     [](ScriptedAdNetwork& n) {
         // The unit is read while its video is on screen, because the second report has to name it
         // after the video has ended.
         const std::string unit = n.onScreen();
         n.complete();
         n.reportCompleted(unit);
     },
     true},
    {"closed early", [](ScriptedAdNetwork& n) { n.closeEarly(); }, false},
    {"failed to show", [](ScriptedAdNetwork& n) { n.fail("no fill"); }, false},
    {"network lost, then a late completion",
     [](ScriptedAdNetwork& n) {
         // The completion names a show that has already failed, so it must not pay.
         const std::string unit = n.onScreen();
         n.fail("network lost");
         n.reportCompleted(unit);
     },
     false},
};

// Replaces the loaded scene's ad manager with one on the slot network (a scripted one), with its build settings.
std::shared_ptr<ScriptedAdNetwork> serveAds(Engine& engine, HeadlessDriver& driver) {
    Scene& scene = engine.scenes().activeScene();
    // A scene may hold no manager. When it does, the step after destroy() lets it go before a
    // second AdsTest is added.
    if (AdsTest* built = GameInst<AdsTest>::Inst()) GameObject::destroy(&built->gameObject());
    driver.step();
    // The ad type is set before AdsTest is added, and the network is handed over before the next
    // frame, so both are in place when the new manager first steps.
    scene.createObject("UserConfig").addComponent<UserConfig>().setCurADType(static_cast<int>(ADTYPE::SLOT_NETWORK));
    auto network = std::make_shared<ScriptedAdNetwork>();
    scene.createObject("Ads").addComponent<AdsTest>().setNetwork(network);
    driver.step();
    return network;
}

// The road battle's revive windows, with their movie revive served by a network that misbehaves.
class ReviveAdFaultTest : public RoadEnemyFixture {
protected:
    void SetUp() override {
        RoadEnemyFixture::SetUp();
        ASSERT_TRUE(loadBattle());
        // Comes after loadBattle(), since serveAds() works on the scene that is active when it is
        // called.
        network = serveAds(*engine, *driver);
    }
    size_t open(const char* name) {
        size_t count = 0;
        // A destroyed child can still be listed under the HUD, so it is skipped; a window that has
        // just closed must not count as open.
        for (auto& child : hud()->children())
            if (child->name() == name && !child->isDestroyed()) ++count;
        return count;
    }
    void ready() {
        network->setReady(std::string(ADSName(ReviveWindow::kPlacement)), true);
        driver->step();
    }

    std::shared_ptr<ScriptedAdNetwork> network;
};

TEST_F(ReviveAdFaultTest, AMovieReviveHappensOnlyOnAWatchedVideoAndOnce) {
    struct Window {
        const char* path;
        const char* name;
        float seconds;  // its countdown
    };
    for (const Window& w : {Window{"UI/Relife", "Relife", 5}, Window{"UI/RelifeSimple", "RelifeSimple", 5}}) {
        for (const VideoEnd& e : kVideoEnds) {
            SCOPED_TRACE(std::string(w.name) + ", " + e.name);
            // The cases share one battle, so the counters start again for each. Fresh numbers
            // bring the movie allowance back to 1, which an unpaid ending must leave alone and a
            // paid one takes to 0.
            numbers = {};
            revives = gameOvers = 0;
            ready();
            engine->resources().instantiate(w.path, hud());
            driver->step();
            ASSERT_TRUE(driver->tapObject(std::string("Canvas/Hud/") + w.name + "/Panel/Movie"));
            ASSERT_EQ(network->onScreen(), ADSName(ReviveWindow::kPlacement));
            // The countdown waits while the video plays.
            driver->step(static_cast<int>(w.seconds * 2 / HeadlessDriver::kFrame));
            // Twice the countdown has passed by now, 10 seconds for a window of 5, so a timer that
            // kept running would have closed the window and ended the run.
            EXPECT_EQ(open(w.name), 1u);
            EXPECT_EQ(gameOvers, 0);

            e.end(*network);
            driver->step(2);
            EXPECT_EQ(revives, e.pays ? 1 : 0);
            EXPECT_EQ(numbers.movieRelifeCount, e.pays ? 0 : 1) << "the allowance goes with a watched video only";
            EXPECT_EQ(open(w.name), e.pays ? 0u : 1u);
            EXPECT_EQ(network->loads().back(), ADSName(ReviveWindow::kPlacement)) << "the next video is loaded";
            if (e.pays) continue;
            // Unpaid: the countdown runs on and the run ends once.
            driver->step(static_cast<int>((w.seconds + 1) / HeadlessDriver::kFrame));
            // The steps cover one second more than the full countdown, so the window is gone
            // however much time was left when the video ended.
            EXPECT_EQ(open(w.name), 0u);
            EXPECT_EQ(gameOvers, 1);
            EXPECT_EQ(revives, 0);
            // The HUD is emptied because the next case finds its window by path and counts the
            // open ones by name.
            for (auto& child : hud()->children()) GameObject::destroy(child.get());
            driver->step();
        }
    }
}

// The store's ad hint in the road menu, with its video served by a network that misbehaves.
class HintAdFaultTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        openMenu();
        network = serveAds(*engine, *driver);
    }

    std::shared_ptr<ScriptedAdNetwork> network;
};

TEST_F(HintAdFaultTest, TheHintPaysDiamondsOnlyForAWatchedVideoAndNeverStaysHidden) {
    for (const VideoEnd& e : kVideoEnds) {
        SCOPED_TRACE(e.name);
        // Each ending starts from 3 diamonds, so a payment in one case cannot carry over into the
        // next.
        user().setMyDiamond(3);
        network->setReady("GETDIAMOND", true);
        driver->step();
        GameObject* hint = engine->resources().instantiate("UI/WatchADTip", &MainUIManager::inst()->gameObject());
        // Read now, because the hint is expected to be gone once the video has ended.
        const int reward = hint->getComponent<WatchADTip>()->rewardDiamond();
        driver->step();
        ASSERT_TRUE(driver->tapObject("Canvas/WatchADTip/Panel/Watch"));
        ASSERT_EQ(network->onScreen(), "GETDIAMOND");
        e.end(*network);
        driver->step(2);
        EXPECT_EQ(user().myDiamond(), e.pays ? 3 + reward : 3);
        EXPECT_EQ(engine->scenes().findObjectOfType<WatchADTip>(), nullptr) << "no hint is left hidden";
        GetCoinTip* tip = engine->scenes().findObjectOfType<GetCoinTip>();
        EXPECT_EQ(tip != nullptr, e.pays);
        // A tip left over from a paid ending would be found by the next case and taken for a
        // payment.
        if (tip) GameObject::destroy(&tip->gameObject());
        driver->step();
    }
}

TEST_F(HintAdFaultTest, WithoutAReadyVideoTheHintStaysOpenAndPaysNothing) {
    user().setMyDiamond(3);
    engine->resources().instantiate("UI/WatchADTip", &MainUIManager::inst()->gameObject());
    driver->step();
    ASSERT_TRUE(driver->tapObject("Canvas/WatchADTip/Panel/Watch"));
    driver->step(3);
    // Success() is called on the manager directly, with no show before it, so an unchanged balance
    // proves that the placement alone does not earn the reward.
    GameInst<AdsTest>::Inst()->Success(ADS::GETDIAMOND);  // a reward nobody asked for
    EXPECT_TRUE(network->shows().empty());
    EXPECT_TRUE(driver->screenPoint("Canvas/WatchADTip/Panel/Watch").has_value());
    EXPECT_EQ(user().myDiamond(), 3);
}

}  // namespace
}  // namespace gb::test

/*
 * Wins a level-up or a new car in the merge mode, asks for the doubled reward by video and ends
 * that video in different ways. A watched video pays the coin reward times two and closes the
 * panel; the other endings pay nothing and leave it open, so the plain claim can still be taken.
 * Each case starts from a fresh profile, makes its placement ready, opens the panel, and notes
 * reward and balances before tapping, because the results are checked as differences.
 */
#include <functional>
#include <string>

#include "core/ComputeStringInt.h"
#include "merge/RewardFixture.h"
#include "merge/ScrollLottery.h"

namespace gb::test {
namespace {

// The level-up and new-car panels of the merge mode, their doubled reward served by a network that misbehaves.
class CelebrationAdFaultTest : public RewardFixture {
protected:
    static constexpr const char* kLevelUp = "Canvas/Common/TafangLevelUp/Window";
    static constexpr const char* kNewCar = "Canvas/Common/TafangActiveNewCar/Window";

    // Opens the panel and wins its skill, so its rewards take taps.
    void celebrate(bool levelUp, const std::string& window) {
        if (levelUp) {
            // Filling the experience up to maxExp is what raises the level-up panel.
            manager().setExp(manager().maxExp);
        } else {
            // With 1 stored as ACTIVECARID, two equal cars are placed and one is dragged onto the
            // other; the merge gives a car past that id, which opens the new-car panel.
            store().setInt(UserInfo::ACTIVECARID, 1);
            putCar(0, 1);
            putCar(1, 1);
            ASSERT_TRUE(dragToSlot(0, 1));
        }
        ASSERT_TRUE(driver->stepUntil(
            [&] {
                // Polled from the first frame, when the panel or its reel may not be there yet, so
                // a failed lookup counts as not stopped.
                GameObject* skills = engine->scenes().find(window + "/Skills");
                ScrollLottery* reel = skills ? skills->getComponent<ScrollLottery>() : nullptr;
                return reel && reel->stopped();
            },
            600));
        ASSERT_TRUE(driver->tapObject(window + "/Skills/Window"));
        driver->step(60);
    }
};

TEST_F(CelebrationAdFaultTest, TheDoubledRewardIsPaidOnlyForAWatchedVideoAndOnce) {
    struct End {
        const char* name;
        std::function<void(ScriptedAdNetwork&)> end;
        int factor;  // 0: nothing paid, the panel stays
    };
    const End ends[] = {
        {"watched, reported twice",
         [](ScriptedAdNetwork& n) {
             const std::string unit = n.onScreen();
             n.complete();
             n.reportCompleted(unit);
         },
         2},
        {"closed early", [](ScriptedAdNetwork& n) { n.closeEarly(); }, 0},
        {"failed to show", [](ScriptedAdNetwork& n) { n.fail("no fill"); }, 0},
        {"network lost, then a late completion",
         [](ScriptedAdNetwork& n) {
             const std::string unit = n.onScreen();
             n.fail("network lost");
             n.reportCompleted(unit);
         },
         0},
    };
    for (bool levelUp : {true, false}) {
        for (const End& e : ends) {
            SCOPED_TRACE(std::string(levelUp ? "level-up, " : "new car, ") + e.name);
            startFresh();
            loadWithAds();
            const std::string window = levelUp ? kLevelUp : kNewCar;
            const ADS placement = levelUp ? ADS::DOUBLELEVELUP : ADS::DOUBLEACTIVECAR;
            makeReady(placement);
            celebrate(levelUp, window);
            // The label has one character in front of the number, which is cut off before parsing.
            const ComputeStringInt coins(driver->text(window + "/Rewards/CoinReward")->substr(1));
            const ComputeStringInt money(manager().money()), diamonds(manager().diamond());
            ASSERT_TRUE(driver->tapObject(window + "/Rewards/Video"));
            ASSERT_EQ(network->onScreen(), ADSName(placement));
            e.end(*network);
            driver->step(2);
            // The factor scales the reward alone: with 100 in hand and a reward of 30, factor 2
            // expects 160 and factor 0 expects the 100 unchanged.
            EXPECT_EQ(manager().money(), (money + coins * ComputeStringInt(e.factor)).ToString());
            EXPECT_EQ(driver->screenPoint(window).has_value(), e.factor == 0) << "an unpaid panel stays open";
            if (e.factor != 0) continue;
            // The plain claim still pays once.
            ASSERT_TRUE(driver->tapObject(window + "/Rewards/Clam"));
            EXPECT_EQ(manager().money(), (money + coins).ToString());
            // The diamond part is checked only for having changed, while the coins are compared
            // exactly.
            EXPECT_NE(manager().diamond(), diamonds.ToString());
            EXPECT_FALSE(driver->screenPoint(window).has_value());
        }
    }
}

}  // namespace
}  // namespace gb::test

/*
 * Runs a table of six reward panels through the same two checks: a completed video pays its reward
 * once and closes the panel, while a video that is not loaded, fails or is closed early changes
 * nothing and leaves the panel open. Each test loads the scene once and walks the whole table in
 * it, so money, diamonds and boosts carry over between cases. Expected sums are therefore built
 * from the balance just before the video, and boosts are ended after each paid case.
 */
#include <functional>
#include <string>

#include "merge/MergePanels.h"
#include "merge/RewardFixture.h"
#include "merge/TafangGetCoin.h"
#include "merge/TafangGetContinueCoin.h"
#include "merge/TafangGetDiamond.h"
#include "merge/TafangGetMoreCar.h"
#include "merge/TafangOffline.h"
#include "merge/TafangSpeed.h"

namespace gb::test {
namespace {

// Each reward panel, how it is opened, whether it is open, and the reward its video must pay (checked against
// what it showed when it opened).
struct PanelCase {
    const char* name;
    // Its ADSName is the unit the scripted network is made ready for and later reports on.
    ADS placement;
    const char* root;  // the panel's object under the layer
    // The manager is passed in because the offline panel needs a coin count set before it opens.
    std::function<void(TafangUIManager&)> open;
    std::function<bool(PanelManager&)> isOpen;
    std::function<void(PanelManager&)> close;
    // Called right after opening; returns the check of the paid reward.
    std::function<std::function<void(TafangUIManager&)>(PanelManager&, TafangUIManager&)> expectPaid;
};

// One instance per panel type gives the table a plain function to store, as the type itself cannot
// be a field.
template <class T>
bool isOpen(PanelManager& panels) {
    return panels.isOpen<T>();
}

template <class T>
void closePanel(PanelManager& panels) {
    panels.close<T>();
}

// Balances are strings of digits and may outgrow the built-in integers, so they are added as big
// numbers and turned back into text for comparing.
std::string plus(const std::string& a, const std::string& b) {
    return (ComputeStringInt(a) + ComputeStringInt(b)).ToString();
}

// Car boxes won: those placed in the garage and those still to place (one is placed per frame).
int wonBoxes(const TafangUIManager& m) {
    // Counting both places keeps the total steady while boxes are handed out: four won and one
    // placed is 3 waiting plus 1 in a door, still 4.
    int boxes = m.timers().flyBoxCount();
    for (const auto& door : m.doors) boxes += door->curDoorType == Door::DoorType::FLYBOX;
    return boxes;
}

// Each last entry runs while the panel is open and returns a check to run after the payment. The
// check captures its expected value by copy, since by then the balance has changed and the panel
// that showed the amount is closed.
const PanelCase kPanels[] = {
    {"offline", ADS::DOUBLEOFFLINE, "TafangOffline",
     [](TafangUIManager& m) {
         // The count has to be set first, since the reward the panel offers is taken from it on
         // opening.
         m.timers().setOfflineCoinCount("1000");
         MergePanels::openOffline();
     },
     isOpen<TafangOffline>, closePanel<TafangOffline>,
     [](PanelManager& p, TafangUIManager& m) {
         const std::string money = plus(m.money(), p.get<TafangOffline>()->doubleReward);
         return std::function<void(TafangUIManager&)>(
             [money](TafangUIManager& after) { EXPECT_EQ(after.money(), money); });
     }},
    {"speed", ADS::DOUBLESPEED, "TafangSpeed", [](TafangUIManager&) { MergePanels::openSpeed(); }, isOpen<TafangSpeed>,
     closePanel<TafangSpeed>,
     [](PanelManager&, TafangUIManager&) {
         return std::function<void(TafangUIManager&)>([](TafangUIManager& after) {
             EXPECT_TRUE(after.isSpeed());
             // The check runs one frame after the payment, so one frame of the 100 seconds has
             // already gone.
             EXPECT_FLOAT_EQ(after.speedTime(), 100 - HeadlessDriver::kFrame);
         });
     }},
    {"coin gift", ADS::GETCOIN, "TafangGetCoin", [](TafangUIManager&) { MergePanels::openGetCoin(); },
     isOpen<TafangGetCoin>, closePanel<TafangGetCoin>,
     [](PanelManager& p, TafangUIManager& m) {
         // This is the amount for watching the video, separate from the gift the plain button
         // pays.
         const std::string money = plus(m.money(), p.get<TafangGetCoin>()->movieGetCoint.ToString());
         return std::function<void(TafangUIManager&)>(
             [money](TafangUIManager& after) { EXPECT_EQ(after.money(), money); });
     }},
    {"coin boost", ADS::GETCONTINUECOIN, "TafangGetContinueCoin",
     [](TafangUIManager&) { MergePanels::openGetContinueCoin(); }, isOpen<TafangGetContinueCoin>,
     closePanel<TafangGetContinueCoin>,
     [](PanelManager&, TafangUIManager&) {
         return std::function<void(TafangUIManager&)>([](TafangUIManager& after) {
             EXPECT_TRUE(after.isContinueCoin());
             EXPECT_FLOAT_EQ(after.continueCoinTimes(), 200 - HeadlessDriver::kFrame);
         });
     }},
    {"diamonds", ADS::GETDIAMOND, "TafangGetDiamond", [](TafangUIManager&) { MergePanels::openGetDiamond(); },
     isOpen<TafangGetDiamond>, closePanel<TafangGetDiamond>,
     [](PanelManager&, TafangUIManager& m) {
         const std::string diamonds = plus(m.diamond(), "10");
         return std::function<void(TafangUIManager&)>(
             [diamonds](TafangUIManager& after) { EXPECT_EQ(after.diamond(), diamonds); });
     }},
    {"car boxes", ADS::GETMORECAR, "TafangGetMoreCar", [](TafangUIManager&) { MergePanels::openGetMoreCar(); },
     isOpen<TafangGetMoreCar>, closePanel<TafangGetMoreCar>,
     [](PanelManager&, TafangUIManager&) {
         // The total is absolute, not relative to an earlier count, so it relies on no other case
         // in the table leaving boxes behind.
         return std::function<void(TafangUIManager&)>([](TafangUIManager& after) { EXPECT_EQ(wonBoxes(after), 4); });
     }},
};

// What any reward could change.
std::string snapshot(TafangUIManager& m) {
    // The separators keep neighbouring numbers apart, so 1 and 23 cannot read the same as 12 and
    // 3. Boosts count only as on or off, because their remaining time falls with each frame and
    // would make two snapshots differ without any payment.
    return m.money() + "|" + m.diamond() + "|" + std::to_string(m.isSpeed()) + "|" +
           std::to_string(m.isContinueCoin()) + "|" + std::to_string(wonBoxes(m));
}

using RewardAdTest = RewardFixture;

TEST_F(RewardAdTest, AWatchedVideoPaysItsPanelOnceAndClosesIt) {
    loadWithAds();
    for (const PanelCase& c : kPanels) {
        SCOPED_TRACE(c.name);
        makeReady(c.placement);
        c.open(manager());
        driver->step();
        ASSERT_TRUE(c.isOpen(panels()));
        // Must come before the tap: it reads the balance before payment and the offer of the still
        // open panel.
        const auto check = c.expectPaid(panels(), manager());
        ASSERT_TRUE(tapPanel(std::string(c.root) + "/Window/Video"));
        ASSERT_EQ(network->onScreen(), ADSName(c.placement));
        EXPECT_TRUE(c.isOpen(panels())) << "the panel waits for the video";
        network->complete();
        network->reportCompleted(std::string(ADSName(c.placement)));  // a network that reports twice
        driver->step();
        EXPECT_FALSE(c.isOpen(panels()));
        check(manager());
        // Taken after the first check, as the state that a further report must leave alone.
        const std::string paid = snapshot(manager());
        network->reportCompleted(std::string(ADSName(c.placement)));
        driver->step();
        EXPECT_EQ(snapshot(manager()), paid) << "a late report finds the panel gone";
        // Ends whatever boost this case started, so the next panel is tried without it.
        manager().setIsSpeed(false);
        manager().setContinueCoinTimes(0);
    }
}

TEST_F(RewardAdTest, AFailedUnreadyOrEarlyClosedVideoPaysNothingAndLeavesThePanelOpen) {
    struct End {
        const char* name;
        bool ready;
        std::function<void(ScriptedAdNetwork&)> finish;
    };
    // The unready case comes first, before the placement is made ready for the other two, so it
    // does not depend on whether a finished video leaves its unit ready.
    const End ends[] = {
        {"not loaded", false, [](ScriptedAdNetwork&) {}},
        {"failed", true, [](ScriptedAdNetwork& n) { n.fail("network lost"); }},
        {"closed early", true, [](ScriptedAdNetwork& n) { n.closeEarly(); }},
    };
    loadWithAds();
    for (const PanelCase& c : kPanels) {
        for (const End& e : ends) {
            SCOPED_TRACE(std::string(c.name) + ", " + e.name);
            if (e.ready) makeReady(c.placement);
            c.open(manager());
            driver->step();
            // Taken once the panel is open, so anything the opening itself does is not mistaken
            // for a payment.
            const std::string before = snapshot(manager());
            ASSERT_TRUE(tapPanel(std::string(c.root) + "/Window/Video"));
            e.finish(*network);
            // Several frames pass so that a payment made with a delay would show as well.
            driver->step(3);
            EXPECT_EQ(snapshot(manager()), before);
            EXPECT_TRUE(c.isOpen(panels()));
            // No reward closes the panel here, so it is closed by hand to give the next ending a
            // fresh one.
            c.close(panels());
            driver->step();
        }
    }
}

}  // namespace
}  // namespace gb::test

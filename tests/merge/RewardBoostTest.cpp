/*
 * Covers what the reward panels do beyond the basic video payment: buying the speed boost with
 * diamonds, stacking the coin boost, the level named in the car box offer, saving boxes over a
 * restart, and the plain buttons. Cases that need their own balance start from a fresh store and
 * load the scene again, while the others share one scene and close each panel before the next.
 * Boost lengths are checked by stepping the driver through game time.
 */
#include <functional>
#include <string>

#include "core/NumberTool.h"
#include "merge/MergePanels.h"
#include "merge/RewardFixture.h"
#include "merge/TafangGetCoin.h"
#include "merge/TafangGetContinueCoin.h"
#include "merge/TafangGetDiamond.h"
#include "merge/TafangGetMoreCar.h"
#include "merge/TafangSpeed.h"

namespace gb::test {
namespace {

using RewardBoostTest = RewardFixture;

TEST_F(RewardBoostTest, FiveDiamondsBuyTheSpeedBoostFor100Seconds) {
    struct Case {
        const char* diamonds;
        bool bought;
        const char* left;
    };
    // The price is 5, so these are the exact price, one short of it, and more than enough: 12
    // leaves 7, while the refused purchase leaves all 4.
    const Case cases[] = {{"5", true, "0"}, {"4", false, "4"}, {"12", true, "7"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.diamonds);
        // The order matters: the store is reset, then given this case's diamonds, and only then is
        // the scene loaded on it.
        startFresh();
        store().setString(UserInfo::MYDIAMOND, c.diamonds);
        loadWithAds();
        ASSERT_TRUE(driver->tapObject("Canvas/BottomBar/Speed"));
        EXPECT_EQ(panelText("TafangSpeed/Window/Diamond/Text"), "X5");
        ASSERT_TRUE(tapPanel("TafangSpeed/Window/Diamond"));
        EXPECT_EQ(manager().diamond(), c.left);
        EXPECT_EQ(manager().isSpeed(), c.bought);
        // A purchase closes the panel and a refusal leaves it open.
        EXPECT_EQ(panels().isOpen<TafangSpeed>(), !c.bought);
        if (!c.bought) {
            EXPECT_EQ(tipText(), "没有足够的钻石");
            continue;
        }
        // The boost doubles the game speed, and its end must bring back 1, as checked below.
        EXPECT_EQ(DataInst<UserInfo>::Inst().gameSpeed, 2);
        // Ninety-nine steps of one second stop just short of the end, and the single step after
        // them reaches 100.
        driver->step(99, 1.0f);
        EXPECT_TRUE(manager().isSpeed()) << "still on just before 100 s";
        driver->step(1, 1.0f);
        EXPECT_FALSE(manager().isSpeed());
        EXPECT_EQ(DataInst<UserInfo>::Inst().gameSpeed, 1);
    }
}

TEST_F(RewardBoostTest, ASecondCoinBoostAddsAnother200Seconds) {
    loadWithAds();
    for (int grant = 0; grant < 2; ++grant) {
        makeReady(ADS::GETCONTINUECOIN);
        MergePanels::openGetContinueCoin();
        driver->step();
        ASSERT_TRUE(tapPanel("TafangGetContinueCoin/Window/Video"));
        network->complete();
        driver->step();
        // With the frame stepped just above this makes 150 × 60 frames, or 150 of the first 200
        // seconds.
        if (grant == 0) driver->step(150 * 60 - 1);  // 50 s left
    }
    EXPECT_TRUE(manager().isContinueCoin());
    // The 50 seconds left and the new 200 make 250. The tolerance covers the frame stepped after
    // the grant and the rounding gathered over thousands of frames.
    EXPECT_NEAR(manager().continueCoinTimes(), 250, 0.1);
    EXPECT_EQ(DataInst<UserInfo>::Inst().gameMoney, 5);
}

TEST_F(RewardBoostTest, TheCarBoxOfferNamesTheLevelOfItsBoxes) {
    struct Case {
        int activeCarID;
        const char* info;
    };
    // The values fit a level three below the active car's ID but never under 1: 10 gives 7, while
    // 2 would give -1 and shows 1.
    const Case cases[] = {{0, "获得4辆1级战车"}, {2, "获得4辆1级战车"}, {10, "获得4辆7级战车"}};
    loadWithAds();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.activeCarID);
        // The scene is not loaded again between cases, so the panel has to read the ID each time
        // it opens.
        store().setInt(UserInfo::ACTIVECARID, c.activeCarID);
        MergePanels::openGetMoreCar();
        driver->step();
        EXPECT_EQ(panelText("TafangGetMoreCar/Window/Info"), c.info);
        panels().close<TafangGetMoreCar>();
        driver->step();
    }
}

TEST_F(RewardBoostTest, CarBoxesWonByVideoSurviveARestart) {
    loadWithAds();
    for (size_t i = 0; i < manager().doors.size(); ++i) putCar(i, 1);  // no free slot: the boxes wait
    makeReady(ADS::GETMORECAR);
    MergePanels::openGetMoreCar();
    driver->step();
    ASSERT_TRUE(tapPanel("TafangGetMoreCar/Window/Video"));
    network->complete();
    // Boxes are placed one per frame, so with a free slot the count would already have dropped by
    // now.
    driver->step(3);
    ASSERT_EQ(manager().timers().flyBoxCount(), 4);

    restart();
    // The scene's own counter is gone after the restart, so the four boxes can only come from
    // saved data.
    EXPECT_EQ(manager().timers().flyBoxCount(), 4);
    // A slot is freed by clearing both its car and its door type; one frame then moves one box
    // into it, leaving 3 of the 4.
    door(0).setCarID(0);
    door(0).curDoorType = Door::DoorType::None;
    driver->step();
    EXPECT_EQ(door(0).curDoorType, Door::DoorType::FLYBOX);
    EXPECT_EQ(manager().timers().flyBoxCount(), 3);
}

TEST_F(RewardBoostTest, PlainButtonsPayOnlyTheCoinGift) {
    struct Case {
        const char* name;
        std::function<void()> open;
        const char* button;
        std::function<bool(PanelManager&)> isOpen;
        bool paysGift;
    };
    // Button paths must match the names of the scene's objects letter for letter, Canel included,
    // or the tap finds nothing.
    const Case cases[] = {
        {"coin gift", MergePanels::openGetCoin, "TafangGetCoin/Window/Canel",
         [](PanelManager& p) { return p.isOpen<TafangGetCoin>(); }, true},
        {"diamonds", MergePanels::openGetDiamond, "TafangGetDiamond/Window/Canel",
         [](PanelManager& p) { return p.isOpen<TafangGetDiamond>(); }, false},
        {"coin boost", MergePanels::openGetContinueCoin, "TafangGetContinueCoin/Window/Canel",
         [](PanelManager& p) { return p.isOpen<TafangGetContinueCoin>(); }, false},
        {"car boxes", MergePanels::openGetMoreCar, "TafangGetMoreCar/Window/Canel",
         [](PanelManager& p) { return p.isOpen<TafangGetMoreCar>(); }, false},
        {"speed", MergePanels::openSpeed, "TafangSpeed/Window/Canel",
         [](PanelManager& p) { return p.isOpen<TafangSpeed>(); }, false},
    };
    loadWithAds();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        driver->step();
        // Null when another panel is open, so the expected money rises by the gift in the coin
        // gift case alone. It is worked out before the tap, which pays and closes the panel.
        const TafangGetCoin* gift = panels().get<TafangGetCoin>();
        const std::string expected =
            gift ? (ComputeStringInt(manager().money()) + gift->gift()).ToString() : manager().money();
        if (gift) {
            EXPECT_EQ(panelText("TafangGetCoin/Window/Coin"), "X" + NumberTool::NumFormat(gift->gift().ToString()));
        }
        const std::string diamonds = manager().diamond();
        ASSERT_TRUE(tapPanel(c.button));
        EXPECT_FALSE(c.isOpen(panels()));
        EXPECT_EQ(manager().money(), expected);
        EXPECT_EQ(manager().diamond(), diamonds);
        EXPECT_FALSE(manager().isSpeed());
        EXPECT_FALSE(manager().isContinueCoin());
        EXPECT_EQ(manager().timers().flyBoxCount(), 0);
        // Ties the table to the panel found, so a coin gift that failed to open cannot pass as a
        // case that pays nothing.
        EXPECT_EQ(c.paysGift, gift != nullptr);
    }
}

}  // namespace
}  // namespace gb::test

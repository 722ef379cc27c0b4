/*
 * Runs the ad manager against a scripted network and checks when a video pays its panel's reward.
 * A test starts the manager, marks a placement ready, opens a panel and asks for the video through
 * AdsTest. It then scripts how the video ends and steps a frame, because the network's reports
 * take effect in the next frame. Grants, recorded events and load requests are then compared. The
 * reward cases run for two network kinds, and a last suite checks that the other choices serve no
 * ads.
 */
#include <functional>
#include <thread>

#include "AdsFixture.h"
#include "engine/GameObject.h"

namespace gb::test {
namespace {

// Both network kinds, with the placements' names as their identifiers (none is stored).
class AdsRewardTest : public AdsFixture, public ::testing::WithParamInterface<ADTYPE> {
protected:
    // Starts the ad manager and lets the network finish loading the placement's video.
    void startReady(ADS placement) {
        // The order matters: the initialised report needs its own frame before the placement is
        // marked ready, and a second frame in makeReady lets the manager see that readiness.
        start(GetParam());
        network->reportInitialised();
        step();
        makeReady(placement);
    }
    // Tests also call this between videos, since a placement has to be loaded again before its
    // next show.
    void makeReady(ADS placement) {
        network->setReady(unit(placement), true);
        step();
    }
};

TEST_P(AdsRewardTest, AWatchedVideoGrantsItsPanelOnceAndLoadsTheNext) {
    startReady(ADS::DOUBLESPEED);
    panels().open<SpeedPanel>();
    AdsTest::WatchDoubSpeedAD();
    ASSERT_EQ(network->shows(), std::vector<std::string>{"DOUBLESPEED"});
    // Taken after the video started, so the difference checked below counts only the load caused
    // by the video's end.
    const long loadsBefore = loadsOf("DOUBLESPEED");

    // The completion is only queued here. The zero grants before step() and the single grant after
    // it show that the reward is paid in the frame, not inside the network's callback.
    network->complete();
    EXPECT_EQ(grantCount(), 0) << "reports wait for the main thread's frame";
    step();

    EXPECT_EQ(grantsOf(ADS::DOUBLESPEED), 1);
    EXPECT_FALSE(panels().isOpen<SpeedPanel>());
    EXPECT_EQ(events, (std::vector<std::pair<std::string, std::string>>{{"ShowDoubleSpeedAD", "@last"}}));
    EXPECT_EQ(loadsOf("DOUBLESPEED"), loadsBefore + 1);
    EXPECT_FALSE(ads->isPlaying());
}

TEST_P(AdsRewardTest, EachWatchedVideoPaysOnceEvenWhenTappedOrReportedTwice) {
    startReady(ADS::GETMORECAR);
    // Shows, grants and events add up over the rounds, so each total must equal the round number:
    // 1 after the first, 2 after the second. A second payment for one video would make the first
    // round's total 2.
    for (int round = 1; round <= 2; ++round) {
        panels().open<MoreCarPanel>();
        AdsTest::WatchGetMoreCarAD();
        AdsTest::WatchGetMoreCarAD();
        EXPECT_EQ(network->shows().size(), static_cast<size_t>(round)) << "a double tap plays one video";
        network->complete();
        // The duplicate arrives before the frame runs, so both completions are waiting together
        // and must still give one grant.
        network->reportCompleted("GETMORECAR");
        step();
        EXPECT_EQ(grantsOf(ADS::GETMORECAR), round);
        EXPECT_EQ(events.size(), static_cast<size_t>(round));
        makeReady(ADS::GETMORECAR);
    }
}

TEST_P(AdsRewardTest, AVideoThatDoesNotEndWatchedGrantsNothingAndIsReloaded) {
    struct Case {
        const char* name;
        std::function<void(ScriptedAdNetwork&)> end;
    };
    const Case cases[] = {
        {"failed, then a late completion of the ended video",
         [](ScriptedAdNetwork& n) {
             // The failure ends the video first, so the completion that follows belongs to a video
             // that is already over and must not turn the failure into a reward.
             n.fail("network lost");
             n.reportCompleted("DOUBLESPEED");
         }},
        {"closed early", [](ScriptedAdNetwork& n) { n.closeEarly(); }},
    };
    // Another placement is made ready here, so that DOUBLESPEED becomes ready only inside the
    // loop, once for each case.
    startReady(ADS::GETCOIN);
    panels().open<SpeedPanel>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeReady(ADS::DOUBLESPEED);
        AdsTest::WatchDoubSpeedAD();
        ASSERT_EQ(network->onScreen(), "DOUBLESPEED");
        const long loadsBefore = loadsOf("DOUBLESPEED");
        c.end(*network);
        step();
        EXPECT_EQ(grantCount(), 0);
        EXPECT_TRUE(events.empty());
        // The panel stays open when nothing is granted, which is why one open() before the loop
        // serves both cases.
        EXPECT_TRUE(panels().isOpen<SpeedPanel>());
        EXPECT_EQ(loadsOf("DOUBLESPEED"), loadsBefore + 1);
        EXPECT_FALSE(ads->isPlaying());
    }
}

// A close report alone means no reward, but a close followed by a completion before the next frame
// must pay. The manager therefore cannot settle the outcome on the close report by itself.
TEST_P(AdsRewardTest, AWatchedVideoPaysOnceWhicheverOrderTheNetworkReportsItsEnd) {
    struct Case {
        const char* name;
        std::function<void(ScriptedAdNetwork&)> end;
    };
    const Case cases[] = {
        {"closed, then completed", [](ScriptedAdNetwork& n) { n.closeThenComplete(); }},
        {"closed, then completed twice",
         [](ScriptedAdNetwork& n) {
             n.closeThenComplete();
             n.reportCompleted("GETMORECAR");
         }},
    };
    startReady(ADS::GETMORECAR);
    int paid = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeReady(ADS::GETMORECAR);
        panels().open<MoreCarPanel>();
        AdsTest::WatchGetMoreCarAD();
        ASSERT_EQ(network->onScreen(), "GETMORECAR");
        c.end(*network);
        step();
        // Grants are cumulative across the cases, so the first case must bring the total to 1 and
        // the second to 2, although the second reports its completion twice.
        EXPECT_EQ(grantsOf(ADS::GETMORECAR), ++paid);
        EXPECT_FALSE(ads->isPlaying());
    }
}

TEST_P(AdsRewardTest, AnUnreadyPlacementPlaysNothing) {
    startReady(ADS::GETCOIN);
    panels().open<SpeedPanel>();
    EXPECT_FALSE(ads->IsDoubleSpeedAD());
    AdsTest::WatchDoubSpeedAD();
    // A completion for a video that was not shown must not pay, even though the matching panel is
    // open.
    network->reportCompleted("DOUBLESPEED");
    step();
    EXPECT_TRUE(network->shows().empty());
    EXPECT_EQ(grantCount(), 0);
    EXPECT_TRUE(events.empty());
}

TEST_P(AdsRewardTest, OnlyThePanelOfTheWatchedPlacementIsRewarded) {
    startReady(ADS::DOUBLESPEED);
    // With both panels open, only the placement of the watched video can decide which one is paid,
    // and the other must stay open.
    panels().open<MoreCarPanel>();
    panels().open<SpeedPanel>();
    AdsTest::WatchDoubSpeedAD();
    network->complete();
    step();
    EXPECT_EQ(grantsOf(ADS::DOUBLESPEED), 1);
    EXPECT_EQ(grantsOf(ADS::GETMORECAR), 0);
    EXPECT_TRUE(panels().isOpen<MoreCarPanel>());
}

TEST_P(AdsRewardTest, AVideoEndingAfterItsPanelClosedGrantsNothingButIsRecorded) {
    startReady(ADS::GETMORECAR);
    panels().open<MoreCarPanel>();
    AdsTest::WatchGetMoreCarAD();
    panels().close<MoreCarPanel>();
    // This frame lets the panel's closing take effect before the video ends. The event is still
    // recorded afterwards, so recording does not depend on a panel being there to pay.
    step();
    network->complete();
    step();
    EXPECT_EQ(grantCount(), 0);
    EXPECT_EQ(events, (std::vector<std::pair<std::string, std::string>>{{"ShowGetMoreCarAD", "@last"}}));
}

TEST_P(AdsRewardTest, AVideoEndingAfterTheAdManagerIsGoneGrantsNothing) {
    startReady(ADS::DOUBLESPEED);
    AdsTest::WatchDoubSpeedAD();
    // The frame after destroy() carries out the removal, so the completion below reaches a network
    // whose manager is gone. The old ads object must not be used from here on.
    GameObject::destroy(&ads->gameObject());
    step();
    network->complete();
    step();
    EXPECT_EQ(grantCount(), 0);

    // The next scene's ad manager takes the network over; the old video's report still pays nothing.
    start(GetParam());
    // With the matching panel open, a grant would be possible, so the zero below shows that the
    // new manager does not accept a report for a video it did not start.
    panels().open<SpeedPanel>();
    network->reportCompleted("DOUBLESPEED");
    step();
    EXPECT_EQ(grantCount(), 0);
    EXPECT_TRUE(events.empty());
}

TEST_P(AdsRewardTest, AReportFromAnotherThreadIsHandledInTheNextFrame) {
    startReady(ADS::DOUBLESPEED);
    panels().open<SpeedPanel>();
    AdsTest::WatchDoubSpeedAD();
    std::thread sdk([this] { network->reportCompleted("DOUBLESPEED"); });
    // Joining first makes sure the report has been delivered, so zero grants before step() means
    // it is waiting for the frame and not that the thread is late.
    sdk.join();
    EXPECT_EQ(grantCount(), 0);
    step();
    EXPECT_EQ(grantsOf(ADS::DOUBLESPEED), 1);
}

INSTANTIATE_TEST_SUITE_P(Networks, AdsRewardTest, ::testing::Values(ADTYPE::SCENE_NETWORK, ADTYPE::SLOT_NETWORK),
                         [](const auto& info) {
                             // The names must be unique within the suite. A third network kind
                             // would also be named "Slot" here and clash, so extend this when
                             // adding one.
                             return info.param == ADTYPE::SCENE_NETWORK ? std::string("Scene") : std::string("Slot");
                         });

class AdsNoNetworkTest : public AdsFixture {};

TEST_F(AdsNoNetworkTest, EveryOtherNetworkChoiceServesNoAds) {
    for (ADTYPE type : {ADTYPE::NONE, ADTYPE::IOS, ADTYPE::NETWORK_2, ADTYPE::SCENE_NETWORK_RELAY, ADTYPE::NETWORK_6,
                        ADTYPE::ENGINE_NETWORK}) {
        SCOPED_TRACE(static_cast<int>(type));
        start(type);
        network->reportInitialised();
        // The network claims to be ready with a video and a banner, so the silence checked below
        // comes from the chosen type and not from missing ads.
        network->setReady("DOUBLEOFFLINE", true);
        network->setBannerReady(true);
        panels().open<SpeedPanel>();
        step();
        AdsTest::WatchOfflineAD();
        ads->ShowBanner();
        ads->ShowInterstitial();
        EXPECT_FALSE(ads->IsDoubleOfflineAD());
        // The network's records are not cleared between types, so one stray request would fail its
        // own pass and the later ones too; the trace names the first.
        EXPECT_TRUE(network->loads().empty());
        EXPECT_TRUE(network->shows().empty());
        EXPECT_TRUE(network->bannerShown().empty());
        EXPECT_TRUE(network->interstitials().empty());
    }
}

}  // namespace
}  // namespace gb::test

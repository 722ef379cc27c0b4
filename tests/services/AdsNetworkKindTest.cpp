/*
 * Checks how the ad manager talks to each kind of network: which identifiers it loads and plays,
 * when it loads again, and what it does with banners, interstitials and permissions. A scripted
 * network records the manager's calls and lets a test decide when a load fails, becomes ready or
 * completes; a step then delivers the report to the manager. Most tests store identifiers first
 * and then start the scene, because the manager already uses them in the frame it starts. Results
 * are read from the network's records, the log and the recorded events.
 */
#include <string>

#include "AdsFixture.h"
#include "core/UserInfo.h"
#include "services/AdSettings.h"

namespace gb::test {
namespace {

// Stored identifiers: slot ids 900000001.. and 19-character scene ids, in placement order.
class AdsNetworkKindTest : public AdsFixture {
protected:
    // The placement's enum value is the offset, so value 0 gives 900000001 and value 3 gives
    // 900000004.
    static std::string slotId(ADS placement) { return std::to_string(900000001 + static_cast<int>(placement)); }
    static std::string sceneId(std::string_view name) {
        std::string id = "S" + std::string(name);
        // Pads with zeros to 19 characters: "GETCOIN" becomes "SGETCOIN" and eleven zeros. A name
        // longer than 18 characters would be cut, so two such names could end up with the same id.
        id.resize(19, '0');
        return id;
    }
    void storeIdentifiers() {
        StoredSettings& s = engine->settings();
        s.setString(AdSettings::APPKEY, "abcdefghij0123456789");
        // Both kinds of identifier are stored for each placement whichever network runs, so a
        // manager that picked the wrong kind would load a visibly different id.
        for (ADS placement : kAllADS) {
            s.setString(AdSettings::SLOT_PREFIX + unit(placement), slotId(placement));
            s.setString(AdSettings::SCENE_PREFIX + unit(placement), sceneId(ADSName(placement)));
        }
        s.setString(std::string(AdSettings::SCENE_PREFIX) + AdSettings::BANNER, sceneId(AdSettings::BANNER));
        s.setString(std::string(AdSettings::SCENE_PREFIX) + AdSettings::INTERSTITIAL,
                    sceneId(AdSettings::INTERSTITIAL));
    }
    void startWithIdentifiers(ADTYPE type) {
        storeIdentifiers();
        start(type);
    }
};

TEST_F(AdsNetworkKindTest, TheSlotNetworkLoadsEveryPlacementWithItsOwnIdentifier) {
    startWithIdentifiers(ADTYPE::SLOT_NETWORK);
    std::vector<std::string> expected;
    for (ADS placement : kAllADS) expected.push_back(slotId(placement));
    // Compares the whole list, so order, duplicates and extra loads matter too. No step is needed,
    // as the slot network loads during the start.
    EXPECT_EQ(network->loads(), expected);
}

TEST_F(AdsNetworkKindTest, TheSlotNetworkPlaysOnlyALoadedVideoAndLoadsOnATapAfterAFailedLoad) {
    startWithIdentifiers(ADTYPE::SLOT_NETWORK);
    const std::string speed = slotId(ADS::DOUBLESPEED);
    network->failLoad(speed, "no fill");
    step();
    EXPECT_TRUE(logged("OnRewardError: no fill"));

    AdsTest::WatchDoubSpeedAD();
    EXPECT_TRUE(network->shows().empty());
    EXPECT_TRUE(logged("请先加载广告"));
    // One load comes from the start and one from the tap, which makes 2.
    EXPECT_EQ(loadsOf(speed), 2) << "the tap starts another load";
    AdsTest::WatchDoubSpeedAD();
    EXPECT_EQ(loadsOf(speed), 2) << "no second load while one is on its way";

    network->setReady(speed, true);
    step();
    EXPECT_TRUE(ads->IsDoubleSpeedAD());
    // Only the one slot was made ready, so another placement must still report that it has no
    // video.
    EXPECT_FALSE(ads->IsGetMoreCarAD());
    AdsTest::WatchDoubSpeedAD();
    EXPECT_EQ(network->shows(), std::vector<std::string>{speed});
}

TEST_F(AdsNetworkKindTest, TheSlotNetworkReloadsTheWatchedPlacementWithItsOwnIdentifier) {
    startWithIdentifiers(ADTYPE::SLOT_NETWORK);
    network->setReady(slotId(ADS::DOUBLESPEED), true);
    step();
    AdsTest::WatchDoubSpeedAD();
    network->complete();
    step();
    EXPECT_EQ(network->loads().back(), slotId(ADS::DOUBLESPEED));
    // The reload has been requested but not reported ready, so the placement is unavailable again.
    EXPECT_FALSE(ads->IsDoubleSpeedAD());
    EXPECT_TRUE(logged("rewardVideoAd complete+成功视频广告"));
}

TEST_F(AdsNetworkKindTest, TheSlotNetworkHasNoBannerOrInterstitial) {
    startWithIdentifiers(ADTYPE::SLOT_NETWORK);
    // Both are made ready, so that nothing being shown is due to the kind of network and not to a
    // missing load.
    network->setBannerReady(true);
    network->setReady(sceneId(AdSettings::INTERSTITIAL), true);
    ads->ShowBanner();
    ads->ShowInterstitial();
    EXPECT_TRUE(network->bannerShown().empty());
    EXPECT_TRUE(network->interstitials().empty());
}

TEST_F(AdsNetworkKindTest, TheSceneNetworkInitialisesWithItsKeyThenPreloads) {
    startWithIdentifiers(ADTYPE::SCENE_NETWORK);
    EXPECT_EQ(network->appKey(), "abcdefghij0123456789");
    EXPECT_TRUE(network->loads().empty()) << "nothing loads before the SDK has initialised";

    network->reportInitialised();
    step();
    EXPECT_TRUE(network->consent());
    EXPECT_FALSE(network->ageRestricted());
    // The order is fixed: the placements first, then the interstitial. The banner is not among the
    // preloads.
    std::vector<std::string> expected;
    for (ADS placement : kAllADS) expected.push_back(sceneId(ADSName(placement)));
    expected.push_back(sceneId(AdSettings::INTERSTITIAL));
    EXPECT_EQ(network->loads(), expected);

    network->setReady(sceneId("GETCOIN"), true);
    step();
    EXPECT_TRUE(logged("PreloadAdSuccess"));
    EXPECT_TRUE(ads->IsGetMoreCoinAD());
}

TEST_F(AdsNetworkKindTest, TheSceneNetworkIgnoresASuccessOfAnUnknownScene) {
    startWithIdentifiers(ADTYPE::SCENE_NETWORK);
    network->setReady(sceneId("GETCOIN"), true);
    panels().open<SpeedPanel>();
    AdsTest::WatchGetMoreCoinAD();
    // This id is built like the stored ones but belongs to no placement. The coin video must go on
    // counting as playing, and no event may be recorded.
    network->reportCompleted("SUNKNOWN00000000000");
    step();
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(ads->isPlaying());
}

TEST_F(AdsNetworkKindTest, TheSceneBannerHonoursTheStoredSwitch) {
    struct Case {
        int isad;
        bool ready;
        bool shown;
        const char* line;
    };
    const Case cases[] = {
        {0, true, true, "SHOWSHOW BANNER"},
        {0, false, false, "NONONONO BANNER"},
        {1, true, false, nullptr},
    };
    storeIdentifiers();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ISAD " << c.isad << " ready " << c.ready);
        engine->settings().setInt(UserInfo::ISAD, c.isad);
        // The switch is stored before the scene is loaded again, so each case runs with a new
        // manager, while the scripted network is shared by all of them.
        start(ADTYPE::SCENE_NETWORK);
        network->setBannerReady(c.ready);
        const size_t linesBefore = log.lines().size();
        ads->ShowBanner();
        EXPECT_EQ(network->bannerShown(), c.shown ? sceneId(AdSettings::BANNER) : "");
        const std::vector<std::string> all = log.lines();
        // The log keeps growing across the cases, so only the lines added by this ShowBanner call
        // are compared.
        const std::vector<std::string> lines(all.begin() + static_cast<long>(linesBefore), all.end());
        EXPECT_EQ(lines, c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{});
        ads->HideBanner();
        // The shared network must end each case without a banner, or the next case would start
        // with this one's still recorded.
        EXPECT_TRUE(network->bannerShown().empty());
    }
}

TEST_F(AdsNetworkKindTest, TheSceneInterstitialPaysNothingAndIsReloaded) {
    // Initialisation is not reported in this test, so nothing is preloaded and the load found at
    // the end stems from the interstitial calls.
    startWithIdentifiers(ADTYPE::SCENE_NETWORK);
    const std::string interstitial = sceneId(AdSettings::INTERSTITIAL);
    ads->ShowInterstitial();
    EXPECT_TRUE(network->interstitials().empty()) << "not ready";

    network->setReady(interstitial, true);
    // The open panel would count a reward paid by mistake, which gives the check for 0 grants its
    // meaning.
    panels().open<SpeedPanel>();
    ads->ShowInterstitial();
    ASSERT_EQ(network->interstitials(), std::vector<std::string>{interstitial});
    network->closeEarly();
    step();
    EXPECT_EQ(grantCount(), 0);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(network->loads().back(), interstitial);
}

TEST_F(AdsNetworkKindTest, TheSceneBannerIsPlacedNearTheBottom) {
    startWithIdentifiers(ADTYPE::SCENE_NETWORK);
    ads->RequestBanner();
    const AdBannerLayout& layout = network->bannerLayout();
    // Works out to 960 - 236.16 = 723.84. It is compared with a float tolerance, unlike the whole
    // numbers after it.
    EXPECT_FLOAT_EQ(layout.y, 960 - 2 * 0.123f * 960);
    EXPECT_EQ(layout.x, 0);
    EXPECT_EQ(layout.width, 320);
    EXPECT_EQ(layout.height, 50);
    EXPECT_EQ(layout.refreshSeconds, 30);
}

TEST_F(AdsNetworkKindTest, StartAsksOnlyForThePermissionsNotYetGranted) {
    // Has to be set before the start, which is when the permissions are gone through and logged.
    engine->platform().setPermissionDenied("android.permission.WAKE_LOCK", true);
    start(ADTYPE::SCENE_NETWORK_RELAY);
    std::vector<std::string> asked;
    for (const std::string& line : log.lines())
        if (line.find("RequestUserPermission: ") != std::string::npos) asked.push_back(line);
    // Each permission has to leave exactly one line, either "it has" for a granted one or "add"
    // for one that is asked for. The assertion stops the test before a shorter list is indexed;
    // the positions follow the order of the lines in the log.
    ASSERT_EQ(asked.size(), AdsTest::strs.size());
    EXPECT_EQ(asked[0], "it has RequestUserPermission: android.permission.ACCESS_FINE_LOCATION");
    EXPECT_EQ(asked[9], "add RequestUserPermission: android.permission.WAKE_LOCK");
    EXPECT_EQ(asked[13], "it has RequestUserPermission: android.permission.WRITE_SETTINGS");
}

}  // namespace
}  // namespace gb::test

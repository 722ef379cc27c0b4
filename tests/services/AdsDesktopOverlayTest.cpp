/*
 * Runs the ad manager on its desktop simulation and checks the overlay that stands for a video or
 * interstitial, and the banner bar. The tests start the scene without the scripted network, step
 * frames so that reports arrive, and read the overlay and banner objects from the scene. Rewards
 * show up through the test panels, which count a grant and close themselves, so a panel is opened
 * before an ad is shown. The video cases run once per network kind; the interstitial and banner
 * cases use the scene network only.
 */
#include "AdsFixture.h"
#include "core/GetConfig.h"
#include "core/UserInfo.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "services/AdScreens.h"
#include "services/AdSettings.h"

namespace gb::test {
namespace {

// The ad manager on the desktop simulation, played through the headless driver.
class AdsDesktopOverlayTest : public AdsFixture, public ::testing::WithParamInterface<ADTYPE> {
protected:
    void startDesktop() {
        start(GetParam(), false);
        step();  // the simulation loads everything at once; its reports arrive in the next frame
    }
    bool overlayShown() const { return engine->scenes().find("AdOverlay") != nullptr; }
    // Steps until the overlay has gone; the seconds that took.
    float secondsUntilOverlayGone() {
        // Returns 0 if no overlay is up, so a check for about 5 seconds also proves that one was
        // showing. The cap of 60 * 30 = 1800 frames ends the loop if the overlay stays.
        int frames = 0;
        while (overlayShown() && frames < 60 * 30) {
            step();
            ++frames;
        }
        return frames * HeadlessDriver::kFrame;
    }
};

TEST_P(AdsDesktopOverlayTest, ClosingEarlyGrantsNothingAndWaitingTheCountdownGrantsOnce) {
    startDesktop();
    panels().open<SpeedPanel>();
    AdsTest::WatchDoubSpeedAD();
    step();
    ASSERT_TRUE(overlayShown());
    EXPECT_EQ(driver->text("AdOverlay/Title"), "广告");
    EXPECT_EQ(driver->text("AdOverlay/Countdown"), "5");

    // Sixty frames are one second of the countdown, which takes it from 5 to 4, well before the
    // reward is due.
    step(60);
    EXPECT_EQ(driver->text("AdOverlay/Countdown"), "4");
    ASSERT_TRUE(driver->tapObject("AdOverlay/Close"));
    step();
    EXPECT_FALSE(overlayShown());
    EXPECT_EQ(grantCount(), 0);
    EXPECT_TRUE(panels().isOpen<SpeedPanel>());

    ASSERT_TRUE(ads->IsDoubleSpeedAD()) << "the next video was loaded";
    AdsTest::WatchDoubSpeedAD();
    // The second request comes while the first is pending and must not lead to a second reward.
    AdsTest::WatchDoubSpeedAD();
    step();
    const float seconds = secondsUntilOverlayGone();
    // One frame has already passed since the request, which the tolerance of 0.1 absorbs.
    EXPECT_NEAR(seconds, 5, 0.1);
    // The extra frames give a second overlay or a late reward time to appear before the grants are
    // counted.
    step(10);
    EXPECT_EQ(grantsOf(ADS::DOUBLESPEED), 1);
    EXPECT_FALSE(panels().isOpen<SpeedPanel>());
    EXPECT_FALSE(overlayShown());
}

TEST_P(AdsDesktopOverlayTest, TheCountdownAndTitleAreSettings) {
    // Both settings are stored before the start, and the language before GetLanguages is called to
    // load its texts.
    engine->settings().setInt(AdSettings::COUNTDOWN, 2);
    engine->settings().setString(UserInfo::LANGUAGE, UserInfo::ENGLISH);
    startDesktop();
    ASSERT_TRUE(GetConfig::GetInst().GetLanguages());
    panels().open<MoreCarPanel>();
    AdsTest::WatchGetMoreCarAD();
    step();
    EXPECT_EQ(driver->text("AdOverlay/Title"), "Ad");
    EXPECT_NEAR(secondsUntilOverlayGone(), 2, 0.1);
    step();
    EXPECT_EQ(grantsOf(ADS::GETMORECAR), 1);
}

INSTANTIATE_TEST_SUITE_P(Networks, AdsDesktopOverlayTest,
                         ::testing::Values(ADTYPE::SCENE_NETWORK, ADTYPE::SLOT_NETWORK), [](const auto& info) {
                             // Gives the two instances readable name suffixes; a further network
                             // added to the values would also be called Slot and clash.
                             return info.param == ADTYPE::SCENE_NETWORK ? std::string("Scene") : std::string("Slot");
                         });

class AdsDesktopScreensTest : public AdsFixture {};

TEST_F(AdsDesktopScreensTest, TheInterstitialIsTheOverlayWithoutReward) {
    start(ADTYPE::SCENE_NETWORK, false);
    step();
    // Grants are counted only by an open test panel, so without this one the count of 0 would
    // prove nothing.
    panels().open<SpeedPanel>();
    ads->ShowInterstitial();
    step();
    ASSERT_NE(engine->scenes().find("AdOverlay"), nullptr);
    // The limit of 360 frames leaves a second beyond the five-second countdown. The result is not
    // checked here, because the lookup after it fails if the overlay is still there.
    driver->stepUntil([this] { return engine->scenes().find("AdOverlay") == nullptr; }, 60 * 6);
    step();
    EXPECT_EQ(engine->scenes().find("AdOverlay"), nullptr);
    EXPECT_EQ(grantCount(), 0);
    EXPECT_TRUE(events.empty());
}

TEST_F(AdsDesktopScreensTest, TheBannerIsABarAtTheBottomUnlessSwitchedOff) {
    start(ADTYPE::SCENE_NETWORK, false);
    ads->ShowBanner();
    std::optional<Vec2> bar = driver->screenPoint("AdBanner/Bar");
    ASSERT_TRUE(bar.has_value());
    // Screen y grows downwards, so a large value means near the bottom.
    EXPECT_GT(bar->y, 900);
    ads->HideBanner();
    step();
    EXPECT_EQ(engine->scenes().find("AdBanner"), nullptr);

    engine->settings().setInt(UserInfo::ISAD, 1);
    // The first banner could be found right after ShowBanner without a step, so its absence here
    // is due to the switch and not to a missing frame.
    ads->ShowBanner();
    EXPECT_EQ(engine->scenes().find("AdBanner"), nullptr);
}

// The banner is the network's house banner drawn from its art, its texts in the player's language.
TEST_F(AdsDesktopScreensTest, TheBannerIsTheHouseBannerInThePlayersLanguage) {
    struct Case {
        const char* language;
        const char* title;
        const char* mark;
    };
    const Case cases[] = {{UserInfo::CHINESE, "合成战车，守住防线！", "广告"},
                          {UserInfo::ENGLISH, "Merge war cars, hold the line!", "Ad"},
                          {UserInfo::KOREA, "전차를 합성해 방어선을 지켜라!", "광고"}};
    start(ADTYPE::SCENE_NETWORK, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        engine->settings().setString(UserInfo::LANGUAGE, c.language);
        ASSERT_TRUE(GetConfig::GetInst().GetLanguages());
        ads->ShowBanner();
        GameObject* bar = engine->scenes().find("AdBanner/Bar");
        ASSERT_NE(bar, nullptr);
        const Sprite* art = bar->getComponent<Image>()->sprite();
        EXPECT_EQ(art, engine->resources().sprite(AdScreens::kHouseAdAtlas, "Banner"));
        // Needed besides the equality, which would also hold if both sprites were null.
        EXPECT_NE(art, nullptr);
        EXPECT_EQ(driver->text("AdBanner/Bar/Title"), c.title);
        EXPECT_EQ(driver->text("AdBanner/Bar/Tag/Label"), c.mark);
        EXPECT_FALSE(driver->text("AdBanner/Bar/Line").value_or("").empty());
        // Each round removes its banner, so the next one is shown anew with the texts of the next
        // language.
        ads->HideBanner();
        step();
    }
}

}  // namespace
}  // namespace gb::test

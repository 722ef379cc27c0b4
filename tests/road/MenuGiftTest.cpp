/*
 * Plays the menu's gift video from tap to payout and checks both the coins and the analytics
 * written to a log file. The fixture points the logger at a file of its own, and openMenuServing()
 * restores the same lives and coins and picks the ad type before the menu opens. The tests then
 * tap, let the countdown run out, and compare the stored coins and the reward events.
 */
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "LoggedEvents.h"
#include "RoadMenuFixture.h"
#include "core/UserConfig.h"
#include "road/MenuGift.h"
#include "services/ADTYPE.h"
#include "services/AdSettings.h"
#include "services/AppLogger.h"

namespace gb::test {
namespace {

constexpr int kStartCoins = 50;
// One second more than the countdown, at 60 frames a second, so the video is over after this many
// steps.
constexpr int kVideoFrames = (AdSettings::kDefaultCountdown + 1) * 60;

// The menu's gift button on the desktop video stand-in, served as the scene network or not at all.
class MenuGiftTest : public RoadMenuFixture {
protected:
    // The process id keeps test processes running side by side out of each other's log. The log
    // file is set before init(), so events go there from the start.
    void SetUp() override {
        file = std::filesystem::path(::testing::TempDir()) /
               ("menu-gift-analytics-" + std::to_string(::getpid()) + ".jsonl");
        std::filesystem::remove(file);
        Korvane::AppLogger::setLogFile(file);
        RoadMenuFixture::SetUp();
        Korvane::AppLogger::init("0123456789abcdef0123456789ABCDEF", "Main");
    }
    void TearDown() override {
        Korvane::AppLogger::onExit();
        Korvane::AppLogger::setLogFile({});
        RoadMenuFixture::TearDown();
        std::filesystem::remove(file);
    }
    // The cases of a loop share one engine, so lives and coins are put back here. A failed
    // assertion leaves only this helper, not the calling test.
    void openMenuServing(ADTYPE type) {
        DataInst<UserInfo>::Reset();
        storeLives(5, 5);
        store().setInt(UserInfo::MYCOIN, kStartCoins);
        UserConfig::Ensure().setCurADType(static_cast<int>(type));
        ASSERT_TRUE(openMenu());
        driver->step(2);
    }
    bool giftShown() const { return driver->screenPoint("Canvas/Gift").has_value(); }
    int storedCoins() { return store().getInt(UserInfo::MYCOIN); }
    std::vector<nlohmann::json> rewardEvents() const {
        return LoggedEvents(file, {"onEvent", "onReward", "onBalance"});
    }

    std::filesystem::path file;
};

TEST_F(MenuGiftTest, TheButtonShowsOnlyWhileTheSceneNetworkCanPlayTheGiftVideo) {
    struct Case {
        ADTYPE type;
        bool shown;
    };
    for (Case c : {Case{ADTYPE::SCENE_NETWORK, true}, Case{ADTYPE::SCENE_NETWORK_RELAY, false},
                   Case{ADTYPE::SLOT_NETWORK, false}, Case{ADTYPE::NONE, false}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        openMenuServing(c.type);
        EXPECT_EQ(giftShown(), c.shown);
        EXPECT_EQ(driver->tapObject("Canvas/Gift"), c.shown);
        // The wait runs for a hidden button too, so that a payment nobody earned would show.
        driver->step(kVideoFrames);
        EXPECT_EQ(storedCoins(), kStartCoins + (c.shown ? MenuGift::kGiftCoins : 0));
    }
}

TEST_F(MenuGiftTest, AWatchedVideoPaysAndReportsTheGiftOnceAndAClosedOneNothing) {
    struct Case {
        const char* name;
        bool closeEarly;
        int paid;
    };
    for (Case c : {Case{"watched", false, MenuGift::kGiftCoins}, Case{"closed early", true, 0}}) {
        SCOPED_TRACE(c.name);
        // Empties the log between cases, or the first case's events would count in the second.
        // resize_file() throws if the file does not exist yet.
        std::filesystem::resize_file(file, 0);
        openMenuServing(ADTYPE::SCENE_NETWORK);
        ASSERT_TRUE(driver->tapObject("Canvas/Gift"));
        ASSERT_TRUE(driver->screenPoint("AdOverlay").has_value());
        EXPECT_FALSE(giftShown()) << "the button waits for the next video";
        if (c.closeEarly) {
            ASSERT_TRUE(driver->tapObject("AdOverlay/Close"));
        }
        // After an early close this still runs past the time the video would have ended, to catch
        // a late payment.
        driver->step(kVideoFrames);
        EXPECT_EQ(storedCoins(), kStartCoins + c.paid);
        EXPECT_EQ(DataInst<UserInfo>::Inst().myCoin(), kStartCoins + c.paid);
        // The next video is ready again; tapping elsewhere pays nothing more.
        EXPECT_TRUE(giftShown());
        driver->step(kVideoFrames);
        EXPECT_EQ(storedCoins(), kStartCoins + c.paid);
        std::vector<nlohmann::json> expected;
        if (c.paid > 0)
            expected = {
                {{"event", "onReward"}, {"item", "coin"}, {"count", c.paid}, {"stage", "@last"}},
                {{"event", "onBalance"}, {"name", "+coin"}, {"item", "gift"}, {"value", c.paid}, {"stage", "@last"}},
                {{"event", "onEvent"}, {"name", "ShowGetMoreCoinAD"}, {"stage", "@last"}}};
        // Compares number and order as well as content, so a gift reported twice fails; after an
        // early close the list must be empty.
        EXPECT_EQ(rewardEvents(), expected);
    }
}

}  // namespace
}  // namespace gb::test

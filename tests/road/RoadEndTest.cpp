/*
 * Covers the end of a run: the revive windows, giving up, and the result window of the endless or
 * level mode, which pays coins, stores stars or best score and offers a retry. Windows are
 * instantiated under the HUD and then tapped or called directly. What they cause is read from the
 * fixture's counters, the settings store and the list of recorded uploads. Several tests trigger
 * the same ending twice, because a revive, a payment or a result may happen once per run.
 */
#include <gtest/gtest.h>

#include "RoadEnemyFixture.h"
#include "core/GetLanguage.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "road/GameOverWindow.h"
#include "road/OVER.h"
#include "road/Relife.h"
#include "road/RunEnd.h"
#include "road/Summary.h"
#include "services/AdsTest.h"

namespace gb {
namespace {

using test::RoadEnemyFixture;

// Records the leaderboard updates asked for.
struct RecordingUploader : RoadScoreUploader {
    // Not owned: it points into the fixture, so the list must outlive any call to the uploader.
    std::vector<std::string>* sent;
    explicit RecordingUploader(std::vector<std::string>* out) : sent(out) {}
    void UpdateScore(const std::string& objectId, const std::string& score, const std::string& useTime,
                     ErrorReply) override {
        // Joined into one string so that a test can compare a whole upload at once, for example
        // "row1 150 61.26".
        sent->push_back(objectId + " " + score + " " + useTime);
    }
};

class RoadEndTest : public RoadEnemyFixture {
protected:
    void SetUp() override {
        RoadEnemyFixture::SetUp();
        ASSERT_TRUE(loadBattle());
        RoadScoreUploader::Install(std::make_unique<RecordingUploader>(&uploads));
    }
    // Steps one frame after creating the window, so a window that closes itself at once may
    // already be gone when this returns.
    GameObject* open(const char* path) {
        GameObject* window = engine->resources().instantiate(path, hud());
        driver->step();
        return window;
    }
    // Skips children marked as destroyed, since these can still be listed under the HUD.
    size_t windows(const char* name) {
        size_t count = 0;
        for (auto& child : hud()->children())
            if (child->name() == name && !child->isDestroyed()) ++count;
        return count;
    }
    std::vector<std::string> uploads;
};

TEST_F(RoadEndTest, DiamondReviveChargesTheShownPriceOnce) {
    user().setMyDiamond(5);
    struct Step {
        const char* shown;
        int left;
    };
    // The price rises with each revive in the run: 5 diamonds less 1 leaves 4, and 4 less 2 leaves
    // 2. A double charge in the first step would leave 3 or fewer.
    for (const Step& step : {Step{"X1", 4}, Step{"X2", 2}}) {
        SCOPED_TRACE(step.shown);
        ASSERT_NE(open("UI/Relife"), nullptr);
        EXPECT_EQ(driver->text("Canvas/Hud/Relife/Panel/NeedCoin"), step.shown);
        const Image* currency = engine->scenes().find("Canvas/Hud/Relife/Panel/NeedDiamond")->getComponent<Image>();
        EXPECT_EQ(currency->sprite(), engine->resources().sprite("Atals/Money", "Diamond")) << "a price in diamonds";
        EXPECT_NE(currency->sprite(), nullptr);
        OVER* over = OVER::inst;
        over->ClickCoin();
        over->ClickCoin();  // a second tap in the same frame
        EXPECT_EQ(user().myDiamond(), step.left);
        driver->step();
        EXPECT_EQ(windows("Relife"), 0u);
    }
    EXPECT_EQ(revives, 2);
    // The two revives used up the allowance, and the extra taps took nothing beyond it.
    EXPECT_EQ(numbers.diamondRelifeCount, 0);
}

TEST_F(RoadEndTest, DiamondShortfallKeepsTheWindowWithItsCountdownStopped) {
    user().setMyDiamond(0);
    ASSERT_NE(open("UI/Relife"), nullptr);
    ASSERT_TRUE(driver->tapObject("Canvas/Hud/Relife/Panel/Diamond"));
    // Six seconds are enough for the countdown to run out elsewhere in these tests. After ten, the
    // window can still be open only because the failed purchase stopped the clock.
    driver->step(10 * 60);
    EXPECT_EQ(windows("Relife"), 1u);
    EXPECT_EQ(revives, 0);
    EXPECT_EQ(windows("GameOver") + windows("EndLessSummary"), 0u);
    EXPECT_FALSE(OVER::inst->isOverTime());
}

TEST_F(RoadEndTest, MovieReviveOnlyOnTheRewardAndUsesTheAllowance) {
    AdsTest& ads = engine->scenes().activeScene().createObject("Ads").addComponent<AdsTest>();
    driver->step();
    ASSERT_NE(open("UI/Relife"), nullptr);
    ads.Success(ReviveWindow::kPlacement);  // a reward nobody asked for
    EXPECT_EQ(revives, 0);
    // The tap merely asks for the movie. The revive waits for the reward, so the count is still 0
    // on the next line.
    ASSERT_TRUE(driver->tapObject("Canvas/Hud/Relife/Panel/Movie"));
    EXPECT_EQ(revives, 0);
    ads.Success(ReviveWindow::kPlacement);
    // A repeated reward for the same request must not revive a second time.
    ads.Success(ReviveWindow::kPlacement);
    EXPECT_EQ(revives, 1);
    EXPECT_EQ(numbers.movieRelifeCount, 0);
    driver->step();
    ASSERT_NE(open("UI/Relife"), nullptr);
    // The single movie revive is spent, so a newly opened window hides its button.
    EXPECT_FALSE(engine->scenes().find("Canvas/Hud/Relife/Panel/Movie")->activeSelf());
}

TEST_F(RoadEndTest, WithoutRevivesLeftTheWindowGivesUpAtOnce) {
    // With both allowances at zero the window has nothing to offer. It goes straight to the
    // result, without waiting for the countdown.
    numbers.movieRelifeCount = 0;
    numbers.diamondRelifeCount = 0;
    war().FinityWarInit();
    open("UI/Relife");
    driver->step();
    EXPECT_EQ(windows("Relife"), 0u);
    EXPECT_EQ(windows("EndLessSummary"), 1u);
    EXPECT_EQ(gameOvers, 1);
}

TEST_F(RoadEndTest, GivingUpOpensTheResultOfTheMode) {
    struct Case {
        bool endless;
        const char* window;
        const char* other;
    };
    for (const Case& c : {Case{true, "EndLessSummary", "GameOver"}, Case{false, "GameOver", "EndLessSummary"}}) {
        for (const char* revive : {"UI/Relife", "UI/RelifeSimple"}) {
            SCOPED_TRACE(std::string(c.window) + " from " + revive);
            // Restarts for each pairing of mode and revive window, so that windows and the
            // game-over count start from nothing.
            startEngine();
            ASSERT_TRUE(loadBattle());
            if (c.endless) war().FinityWarInit();
            open(revive);
            driver->step(6 * 60);  // the countdown runs out
            EXPECT_EQ(windows(c.window), 1u);
            EXPECT_EQ(windows(c.other), 0u);
            EXPECT_EQ(gameOvers, 1);
        }
    }
}

TEST_F(RoadEndTest, TimeoutAndTapInOneFrameOpenOneResult) {
    open("UI/Relife");
    // Less than one frame of 1/60 s, so the countdown would expire in the very next step, right
    // after the cancel below. The two endings must produce one result window and one game over.
    OVER::inst->closeTimes = 0.001f;
    OVER::inst->ClickCancel();
    driver->step(2);
    EXPECT_EQ(windows("GameOver"), 1u);
    EXPECT_EQ(gameOvers, 1);
    open("UI/RelifeSimple");
    Relife* relife = engine->scenes().findObjectOfType<Relife>();
    // The first tap gives up, so the second must not revive. The result from the first half of the
    // test is still open and must remain the only one.
    relife->ClickNext();
    relife->ClickContinue();
    driver->step();
    EXPECT_EQ(windows("GameOver"), 1u);
    EXPECT_EQ(revives, 0);
}

TEST_F(RoadEndTest, ARunPaysItsCoinsOnce) {
    for (bool endless : {true, false}) {
        SCOPED_TRACE(endless ? "endless" : "level");
        startEngine();
        ASSERT_TRUE(loadBattle());
        if (endless) war().FinityWarInit();
        const int before = user().myCoin();
        numbers.coinCount = 120;
        RunEnd::OpenResult();
        // Repeats the ending within one frame; the GiveUp below repeats it in a later frame.
        // Together they show that the payment is remembered by the run and not just for the
        // current frame.
        RunEnd::OpenResult();
        driver->step();
        RunEnd::GiveUp();
        driver->step();
        EXPECT_EQ(user().myCoin(), before + 120);
        EXPECT_EQ(store().getInt(UserInfo::HAVECOIN), 120);
    }
}

TEST_F(RoadEndTest, LevelResultStoresAndLightsStars) {
    ASSERT_NE(GetConfig::GetInst().scenesConfig().GetIDCfg(3), nullptr);
    // Copied by value because the loop hands out its address, which has to stay valid across the
    // scene loads.
    const SceneConfig level = *GetConfig::GetInst().scenesConfig().GetIDCfg(3);  // stars at 5.3 and 9.6
    using Star = GameOverWindow::StarState;
    // Earned marks a star gained in this run, Held one stored by an earlier run, and None one that
    // is still missing. The lit count includes both Earned and Held.
    struct Run {
        float distance;
        bool won;
        int lit;
        int stored[3];
        Star shown[3];
        std::string title;
    };
    const std::string kLost = GetLanguage::Text(GetLanguage::LanguageTextEnum::siwang, "车辆被毁");
    // The order of the rows matters, as the store is kept between them. Distance 6 passes 5.3 and
    // earns star 1, which the run at distance 0 then shows as Held. The win at 9.6 adds stars 2
    // and 3, and the last run earns nothing yet still lights three.
    const Run runs[] = {
        {6, false, 1, {1, 0, 0}, {Star::Earned, Star::None, Star::None}, kLost},
        {0, false, 1, {1, 0, 0}, {Star::Held, Star::None, Star::None}, kLost},
        {9.6f,
         true,
         3,
         {1, 1, 1},
         {Star::Held, Star::Earned, Star::Earned},
         GetLanguage::Text(GetLanguage::LanguageTextEnum::renwuwancheng, "任务完成")},
        {2, false, 3, {1, 1, 1}, {Star::Held, Star::Held, Star::Held}, kLost},  // a death on a level won before
    };
    for (const Run& run : runs) {
        SCOPED_TRACE(run.distance);
        loadBattle();
        loading().setSceneConfig(&level);
        // The engine is not restarted in this loop, so the numbers of the previous run are cleared
        // by hand.
        numbers = {};
        numbers.distance = run.distance;
        numbers.coinCount = 30;
        won = run.won;
        open(RunEnd::kResultWindow);
        const GameOverWindow* result = engine->scenes().findObjectOfType<GameOverWindow>();
        EXPECT_EQ(result->stars(), run.lit);
        for (int star = 1; star <= 3; ++star) {
            // Stars are numbered from 1 and the arrays from 0, hence the offset.
            EXPECT_EQ(store().getInt(UserInfo::StarKey(3, star)), run.stored[star - 1]) << star;
            EXPECT_EQ(result->starState(star), run.shown[star - 1]) << star;
            const auto caption = driver->text("Canvas/Hud/GameOver/Panel/Star" + std::to_string(star) + " Caption");
            // A caption is expected to be empty exactly for the stars shown as None.
            EXPECT_EQ(caption.value_or("?").empty(), run.shown[star - 1] == Star::None) << star;
        }
        EXPECT_EQ(driver->text("Canvas/Hud/GameOver/Panel/Title"), run.title);
        // The score is the coins plus the distance cut to a whole number: 30 + 9 = 39 for the run
        // at 9.6.
        EXPECT_EQ(driver->text("Canvas/Hud/GameOver/Panel/Score"), std::to_string(30 + int(run.distance)));
    }
}

TEST_F(RoadEndTest, SummaryKeepsTheBestScoreAndSendsItWithARow) {
    struct Case {
        int best;
        const char* objectId;
        int stored;
        size_t sent;
    };
    // Each run totals 110 + 40 = 150, with the distance of 40.7 cut to 40. A best of 100 is beaten
    // and sent; a best of 150 is only equalled, so nothing is sent. Without an object id the new
    // best is stored but not uploaded.
    const Case cases[] = {{100, "row1", 150, 1}, {150, "row1", 150, 0}, {100, "", 150, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.best) + " " + c.objectId);
        startEngine();
        ASSERT_TRUE(loadBattle());
        RoadScoreUploader::Install(std::make_unique<RecordingUploader>(&uploads));
        uploads.clear();
        war().FinityWarInit();
        store().setInt(UserInfo::BESTSCORE, c.best);
        store().setString(UserInfo::OBJECTID, c.objectId);
        numbers.score = 110;
        numbers.distance = 40.7f;
        // Uploaded with two decimals, as 61.26.
        numbers.times = 61.256f;
        open(RunEnd::kSummaryWindow);
        EXPECT_EQ(store().getInt(UserInfo::BESTSCORE), c.stored);
        EXPECT_EQ(uploads.size(), c.sent);
        if (c.sent) {
            EXPECT_EQ(uploads[0], "row1 150 61.26");
        }
        EXPECT_EQ(driver->text("Canvas/Hud/EndLessSummary/Panel/Total"), "150");
        EXPECT_FALSE(engine->scenes().find("Canvas/Hud/EndLessSummary/Panel/Double")->activeSelf());
    }
}

TEST_F(RoadEndTest, RetryReplaysTheModeJustPlayed) {
    struct Case {
        bool endless;
        const char* window;
    };
    for (const Case& c : {Case{true, RunEnd::kSummaryWindow}, Case{false, RunEnd::kResultWindow}}) {
        SCOPED_TRACE(c.window);
        startEngine();
        ASSERT_TRUE(loadBattle());
        if (c.endless) war().FinityWarInit();
        // Moves the clock far ahead, so that a retry which kept the old run's time would fail the
        // check at the end.
        war().setFinityDuringTime(90);
        open(c.window);
        ASSERT_TRUE(driver->tapObject(std::string("Canvas/Hud/") + (c.endless ? "EndLessSummary" : "GameOver") +
                                      "/Panel/Retry"));
        driver->step();
        EXPECT_EQ(engine->scenes().activeScene().name(), "001");
        EXPECT_EQ(war().IsFinity, c.endless);
        EXPECT_EQ(windows("GameOver") + windows("EndLessSummary"), 0u);
        if (c.endless) {
            // The endless clock starts at 1, not at 0, so a new run is recognised by a value below
            // 2.
            EXPECT_LT(war().FinityDuringTime(), 2);
        }
    }
}

}  // namespace
}  // namespace gb

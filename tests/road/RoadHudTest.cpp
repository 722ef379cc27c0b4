/*
 * Checks the battle's head-up display: what its figures say, when they count, how they fit their
 * boxes and what draws above what. The tests push values in through RoadProps::SetProp or the
 * display's setters, step some frames and read back texts and state. Pickup effects pass through
 * the UserInfo singleton, whose durations are shortened here so that an effect ends within a few
 * dozen frames.
 */
#include <limits>

#include "RoadCarFixture.h"
#include "core/GameInst.h"
#include "core/LanguageSwitch.h"
#include "core/LoadingManager.h"
#include "core/UserConfig.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "road/RoadPool.h"
#include "road/RoadProps.h"
#include "road/Timestrip.h"

namespace gb::test {
namespace {

using State = HeroManager::GameState;

class RoadHudTest : public RoadCarFixture {
protected:
    UserInfo& user() { return DataInst<UserInfo>::Inst(); }
};

TEST_F(RoadHudTest, CoinsPayTheMultiplierWhichIsCappedAndResetPerRun) {
    openBattle();
    // Two doublers take the multiplier from 1 to 2 to 4, so the 40 coins are one dollar of 10 paid
    // four times.
    RoadProps::SetProp(PropType::DOUBLE);
    RoadProps::SetProp(PropType::DOUBLE);
    RoadProps::SetProp(PropType::DOLLAR);
    EXPECT_EQ(hud()->coinCount(), 40);
    EXPECT_EQ(driver->text("Canvas/Top/Coin"), "X40");
    EXPECT_EQ(driver->text("Canvas/Top/Score"), "3");
    // Without the cap, twenty more doublings would carry the multiplier from 4 to over four
    // million.
    for (int i = 0; i < 20; ++i) RoadProps::SetProp(PropType::DOUBLE);
    EXPECT_EQ(user().addMoneyCount, RoadProps::kMaxMoneyCount);
    // Only 5 below the largest int, so a payment larger than that must stop at the limit instead
    // of overflowing.
    hud()->setCoinCount(std::numeric_limits<int>::max() - 5);
    RoadProps::SetProp(PropType::DOLLARS);
    EXPECT_EQ(hud()->coinCount(), std::numeric_limits<int>::max());

    // A second load on the same engine begins a new run. UserInfo is not tied to the scene, so its
    // multiplier has to be put back when the run starts.
    ASSERT_TRUE(driver->loadScene(BattleSceneBuilder::kSceneName));
    driver->step(2);
    EXPECT_EQ(user().addMoneyCount, 1);
    EXPECT_EQ(hud()->coinCount(), 0);
}

TEST_F(RoadHudTest, DoublerStripEndsBackToOne) {
    openBattle();
    user().doubleTime = 1;
    RoadProps::SetProp(PropType::DOUBLE);
    RoadProps::SetProp(PropType::DOUBLE);
    EXPECT_EQ(user().addMoneyCount, 4);
    // 70 frames is just over the one second set above. The strip's end must undo both doublings,
    // going to 1 and not to 2.
    driver->step(70);
    EXPECT_EQ(user().addMoneyCount, 1);
}

TEST_F(RoadHudTest, NewSpeedUpCancelsTheOldFade) {
    openBattle();
    // Half a second is 30 frames, so the 33 steps below land just past the strip's end, with the
    // speed already back at 1.
    user().speedUpTime = 0.5f;
    RoadProps::SetProp(PropType::SPEEDUP);
    driver->step(33);  // the strip has ended and the glow is fading
    EXPECT_EQ(user().carSpeed, 1);
    RoadProps::SetProp(PropType::SPEEDUP);
    driver->step(40);  // past the old fade's end, inside the new speed-up
    EXPECT_TRUE(hero()->isSpeedUp());
    EXPECT_TRUE(hero()->speedUpEffectObj()->activeSelf());
}

TEST_F(RoadHudTest, ReadoutsCountOnlyWhileDriving) {
    openBattle();
    driver->step(60);
    const float seconds = hud()->times();
    EXPECT_GT(seconds, 0.9f);
    // Dropping four characters must leave exactly the unit, so the number before it takes four
    // places.
    EXPECT_EQ(driver->text("Canvas/Top/Distance").value_or("").substr(4), "KM");
    hud()->ClickPause();
    EXPECT_EQ(hero()->curGameState(), State::PAUSE);
    driver->step(120);
    // Two seconds of paused frames must add nothing to the time read before the pause.
    EXPECT_FLOAT_EQ(hud()->times(), seconds);
    hud()->zantingjiemianClose(nullptr);
    EXPECT_EQ(hero()->curGameState(), State::GAMING);
}

// Long figures (a hundred kilometres in Korean, a huge coin count) shrink to stay inside their boxes on the top
// bar, and every figure carries its caption in the player's language.
TEST_F(RoadHudTest, TopBarFiguresAreCaptionedAndFitTheirBoxesInEveryLanguage) {
    struct Case {
        LanguageType build;
        const char* language;
        const char* distanceCaption;
        const char* timeCaption;
    };
    for (const Case& c : {Case{LanguageType::ENGLISH, UserInfo::ENGLISH, "Distance", "Time"},
                          Case{LanguageType::KOREA, UserInfo::KOREA, "거리", "시간"},
                          Case{LanguageType::CHINESE, UserInfo::CHINESE, "距离", "时间"}}) {
        SCOPED_TRACE(c.language);
        startEngine();
        // Both language settings go in before the battle opens, so the display is built with them.
        ASSERT_TRUE(LanguageSwitch::ChangeLanguage(c.language));
        UserConfig::Ensure().setLanguageType(c.build);
        openBattle();
        EXPECT_EQ(driver->text("Canvas/Top/DistanceLabel"), c.distanceCaption);
        EXPECT_EQ(driver->text("Canvas/Top/TimeLabel"), c.timeCaption);
        EXPECT_FALSE(driver->text("Canvas/Top/CoinLabel").value_or("").empty());
        for (const float kilometres : {100.0f, 999.0f}) {
            hud()->setDistance(kilometres);
            // The largest int has ten digits, the longest count the coin box can be asked to hold.
            hud()->setCoinCount(std::numeric_limits<int>::max());
            driver->step(1);
            // Four characters cover the whole kilometres and the decimal point: 100 gives "100."
            // and 999 gives "999.".
            EXPECT_EQ(driver->text("Canvas/Top/Distance").value_or("").substr(0, 4),
                      std::to_string(kilometres).substr(0, 4));
            for (const char* name : {"Coin", "CoinLabel", "Score", "Time", "TimeLabel", "Distance", "DistanceLabel"}) {
                SCOPED_TRACE(name);
                GameObject* object = engine->scenes().find(std::string("Canvas/Top/") + name);
                ASSERT_NE(object, nullptr);
                const Text& label = *object->getComponent<Text>();
                // The text may shrink until it fits its box, but the lower limit on the font size
                // keeps it from fitting by becoming unreadable.
                EXPECT_LE(label.preferredWidth(), object->rectTransform()->sizeDelta().x);
                EXPECT_GE(label.fontSize(), 20.0f) << label.text() << " shrank past reading";
            }
        }
    }
}

// A car shot beside the top bar bursts under the bar (and under the health bar), and under the pause window.
TEST_F(RoadHudTest, ExplosionsDrawUnderTheTopBarAndThePauseWindow) {
    openBattle();
    GameObject* top = engine->scenes().find("Canvas/Top");
    ASSERT_NE(top, nullptr);
    // Spawned at the bar's own position, where the two overlap and the drawing order decides which
    // is seen.
    GameObject* blast = RoadPool::Spawn("Explosion02", top->transform().position());
    ASSERT_NE(blast, nullptr);
    const int burst = blast->getComponent<SpriteRenderer>()->sortingOrder();
    for (const char* bar : {"Canvas/Top", "Canvas/Top/Coin", "Canvas/Blood/Fill"}) {
        SCOPED_TRACE(bar);
        GameObject* object = engine->scenes().find(bar);
        ASSERT_NE(object, nullptr);
        // The sprite's sorting order and the interface's draw order are compared on one scale,
        // where the higher value lies on top.
        EXPECT_GT(object->getComponent<Graphic>()->drawOrder(), burst);
    }
    hud()->zantingjiemianOpen(nullptr);
    GameObject* panel = engine->scenes().find("Canvas/Zanting/Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_GT(panel->getComponent<Image>()->drawOrder(), burst);
}

TEST_F(RoadHudTest, ReachingTheLevelDistanceCallsTheBoss) {
    openBattle();
    LoadingManager* loading = GameInst<LoadingManager>::Inst();
    ASSERT_NE(loading, nullptr);
    ASSERT_NE(loading->sceneConfig(), nullptr);
    // Starts 0.01 short of the goal, so the first step still counts as driving and the next few
    // frames cross the line by themselves.
    hud()->setDistance(static_cast<float>(loading->sceneConfig()->distance) - 0.01f);
    driver->step();
    EXPECT_EQ(hero()->curGameState(), State::GAMING);
    driver->step(5);
    EXPECT_EQ(hero()->curGameState(), State::BOSS);
    EXPECT_TRUE(hero()->isCreateBoss());
}

}  // namespace
}  // namespace gb::test

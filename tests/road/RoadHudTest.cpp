#include <limits>

#include "RoadCarFixture.h"
#include "core/GameInst.h"
#include "core/LoadingManager.h"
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
    RoadProps::SetProp(PropType::DOUBLE);
    RoadProps::SetProp(PropType::DOUBLE);
    RoadProps::SetProp(PropType::DOLLAR);
    EXPECT_EQ(hud()->coinCount(), 40);
    EXPECT_EQ(driver->text("Canvas/Top/Coin"), "X40");
    EXPECT_EQ(driver->text("Canvas/Top/Score"), "3");
    for (int i = 0; i < 20; ++i) RoadProps::SetProp(PropType::DOUBLE);
    EXPECT_EQ(user().addMoneyCount, RoadProps::kMaxMoneyCount);
    hud()->setCoinCount(std::numeric_limits<int>::max() - 5);
    RoadProps::SetProp(PropType::DOLLARS);
    EXPECT_EQ(hud()->coinCount(), std::numeric_limits<int>::max());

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
    driver->step(70);
    EXPECT_EQ(user().addMoneyCount, 1);
}

TEST_F(RoadHudTest, NewSpeedUpCancelsTheOldFade) {
    openBattle();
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
    EXPECT_EQ(driver->text("Canvas/Top/Distance").value_or("").substr(4), "KM");
    hud()->ClickPause();
    EXPECT_EQ(hero()->curGameState(), State::PAUSE);
    driver->step(120);
    EXPECT_FLOAT_EQ(hud()->times(), seconds);
    hud()->zantingjiemianClose(nullptr);
    EXPECT_EQ(hero()->curGameState(), State::GAMING);
}

TEST_F(RoadHudTest, ReachingTheLevelDistanceCallsTheBoss) {
    openBattle();
    LoadingManager* loading = GameInst<LoadingManager>::Inst();
    ASSERT_NE(loading, nullptr);
    ASSERT_NE(loading->sceneConfig(), nullptr);
    hud()->setDistance(static_cast<float>(loading->sceneConfig()->distance) - 0.01f);
    driver->step();
    EXPECT_EQ(hero()->curGameState(), State::GAMING);
    driver->step(5);
    EXPECT_EQ(hero()->curGameState(), State::BOSS);
    EXPECT_TRUE(hero()->isCreateBoss());
}

}  // namespace
}  // namespace gb::test

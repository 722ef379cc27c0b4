#include <set>
#include <string>

#include "merge/BOX01.h"
#include "merge/StudyFixture.h"
#include "merge/TafangGetCoin.h"
#include "merge/TafangGetContinueCoin.h"
#include "merge/TafangGetDiamond.h"
#include "merge/TafangGetMoreCar.h"

namespace gb::test {
namespace {

class LevelUpGiftBoxTest : public StudyFixture {
protected:
    static constexpr const char* kBox = "Canvas/Common/BOX01";

    // The reward panel open, or empty.
    std::string openReward() {
        std::string open;
        if (panels().isOpen<TafangGetCoin>()) open += "coin";
        if (panels().isOpen<TafangGetDiamond>()) open += "diamond";
        if (panels().isOpen<TafangGetContinueCoin>()) open += "continue";
        if (panels().isOpen<TafangGetMoreCar>()) open += "cars";
        return open;
    }
    // Plays until the gift box opens, the timer wound on to its last moment after the first wait.
    bool stepUntilBox(bool wait = false) {
        if (!wait) manager().timers().setFlyTimes(TafangTimers::createFlyBoxTime - 0.1f);
        return driver->stepUntil([&] { return panels().isOpen<BOX01>(); }, 60 * 51);
    }
};

TEST_F(LevelUpGiftBoxTest, TappingTheBoxOpensOneRewardPanelAtRandom) {
    loadAfterTutorial();
    std::set<std::string> opened;
    // Rounds until all four rewards were seen (four in 40 uniform draws all but surely); the seed's sequence
    // shifts with every random draw the scene makes elsewhere.
    for (int round = 0; round < 40 && opened.size() < 4; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(stepUntilBox(round == 0));
        driver->step(60);  // it flies in from the right
        ASSERT_TRUE(driver->tapObject(kBox));
        EXPECT_FALSE(panels().isOpen<BOX01>());
        const std::string reward = openReward();
        EXPECT_TRUE(reward == "coin" || reward == "diamond" || reward == "continue" || reward == "cars") << reward;
        opened.insert(reward);
        panels().closeAll();
        driver->step();
    }
    EXPECT_EQ(opened.size(), 4u);
}

TEST_F(LevelUpGiftBoxTest, ABoxLeftAloneFliesAwayWithoutAReward) {
    loadAfterTutorial();
    ASSERT_TRUE(stepUntilBox());
    driver->step(60 * 13);
    EXPECT_TRUE(panels().isOpen<BOX01>());
    driver->step(60 * 2);
    EXPECT_FALSE(panels().isOpen<BOX01>());
    EXPECT_EQ(openReward(), "");
}

}  // namespace
}  // namespace gb::test

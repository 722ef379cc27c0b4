#include "autoplay/AutoPlayHands.h"
#include "autoplay/MergeBattlePlayer.h"
#include "engine/PanelManager.h"
#include "merge/BattleFixture.h"
#include "merge/TafangAIBorn.h"
#include "merge/TafangSetName.h"

namespace gb {
namespace {

using test::BattleFixture;

class MergeBattlePlayerTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        load();
        for (TafangAIBorn* born : engine->scenes().findObjectsOfType<TafangAIBorn>()) born->setEnabled(false);
        PanelManager::current()->close<TafangSetName>();  // the nickname window of a fresh profile
        driver->step();
    }
};

// The tap turns every war car onto the enemy with the least health left; once they all aim there, nothing more
// is tapped; when it dies, the next weakest is tapped.
TEST_F(MergeBattlePlayerTest, FocusesEveryWarCarOnTheWeakestEnemy) {
    TafangMyCar& first = sendWarCar(3);
    TafangMyCar& second = sendWarCar(5);
    spawnEnemy("AI1", "900", {-300, 900});
    TafangAICar& weakest = spawnEnemy("AI2", "40", {300, 800});
    TafangAICar& next = spawnEnemy("AI3", "300", {0, 700});
    AutoPlayHands hands(*driver);
    MergeBattlePlayer player(hands);

    ASSERT_TRUE(player.act());
    EXPECT_EQ(first.ai.get(), &weakest.transform());
    EXPECT_EQ(second.ai.get(), &weakest.transform());
    EXPECT_FALSE(player.act()) << "they already aim at it";

    weakest.setCurBlood("0");
    ASSERT_TRUE(player.act());
    EXPECT_EQ(first.ai.get(), &next.transform());
    EXPECT_EQ(second.ai.get(), &next.transform());
}

}  // namespace
}  // namespace gb

#include "autoplay/AutoPlayHands.h"
#include "autoplay/MergeSkillPlayer.h"
#include "engine/PanelManager.h"
#include "merge/MergeFixture.h"
#include "merge/TafangSpeed.h"

namespace gb::test {
namespace {

using MergeSkillPlayerTest = MergeFixture;

// Every skill costs 2 diamonds until its first level: slots come first, then battle places (slots now cost 4);
// with no diamonds left the player asks for the speed boost.
TEST_F(MergeSkillPlayerTest, BuysTheCheapestUsefulSkillThenAsksForTheBoost) {
    loadAfterTutorial();
    AutoPlayHands hands(*driver);
    MergeSkillPlayer player(hands);

    manager().setDiamond("3");
    ASSERT_TRUE(player.act());
    EXPECT_EQ(store().getInt(UserInfo::DOORCOUNT), 5);
    EXPECT_EQ(manager().diamond(), "1");

    manager().setDiamond("3");
    ASSERT_TRUE(player.act());
    EXPECT_EQ(manager().maxWarCarCount, 5);
    EXPECT_EQ(store().getInt(UserInfo::DOORCOUNT), 5);

    manager().setDiamond("1");
    ASSERT_TRUE(player.act());
    EXPECT_TRUE(PanelManager::current()->isOpen<TafangSpeed>());
    EXPECT_EQ(manager().diamond(), "1");
}

}  // namespace
}  // namespace gb::test

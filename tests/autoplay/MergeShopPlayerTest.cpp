#include "autoplay/AutoPlayHands.h"
#include "autoplay/MergeShopPlayer.h"
#include "engine/PanelManager.h"
#include "merge/MergeFixture.h"
#include "merge/TafangShop.h"

namespace gb::test {
namespace {

using MergeShopPlayerTest = MergeFixture;

// The shop lists twelve cars, more than its window shows: rows below it are scrolled into view first.
TEST_F(MergeShopPlayerTest, BuysACarFromAnyRowOfTheListAndClosesTheShop) {
    for (int carID : {1, 7, 12}) {
        SCOPED_TRACE(carID);
        startFresh();
        store().setInt(UserInfo::ACTIVECARID, 12);
        loadAfterTutorial();
        manager().setMoney("1000000000000");
        AutoPlayHands hands(*driver);
        ASSERT_TRUE(MergeShopPlayer(hands).buyCar(carID));
        EXPECT_EQ(door(0).carID(), carID);
        EXPECT_EQ(manager().creatCarID(), carID);
        EXPECT_FALSE(PanelManager::current()->isOpen<TafangShop>());
    }
}

TEST_F(MergeShopPlayerTest, BuysASkillOnTheSkillTab) {
    loadAfterTutorial();
    manager().setDiamond("2");
    AutoPlayHands hands(*driver);
    ASSERT_TRUE(MergeShopPlayer(hands).buySkill(0));  // one more garage slot, 2 diamonds on a fresh profile
    EXPECT_EQ(manager().doors.size(), 5u);
    EXPECT_EQ(manager().diamond(), "0");
    EXPECT_FALSE(PanelManager::current()->isOpen<TafangShop>());
}

}  // namespace
}  // namespace gb::test

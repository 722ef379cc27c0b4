/*
 * Checks the numbers of the merge game: prices, purse, experience, score, timed boosts and car
 * boxes. Stored values are set before the scene loads, then the tests buy, pay or let time pass
 * and compare the manager, the store and the texts on screen. Amounts are decimal strings, so sums
 * go through ComputeStringInt instead of built-in integers. Long waits use one-second steps, so
 * the first argument of step then counts seconds.
 */
#include <string>
#include <vector>

#include "core/NumberTool.h"
#include "engine/PanelManager.h"
#include "merge/MergeFixture.h"
#include "merge/TafangLevelUp.h"

namespace gb::test {
namespace {

using MergeEconomyTest = MergeFixture;

// Nothing is written before loading, so these are the defaults that other tests build on, such as
// 1000 coins, 4 slots and a first price of 101.
TEST_F(MergeEconomyTest, FreshProfileStartsWithTheDesignedValues) {
    load();
    TafangUIManager& m = manager();
    EXPECT_EQ(m.money(), "1000");
    EXPECT_EQ(m.diamond(), "0");
    EXPECT_EQ(m.expLV(), 1);
    EXPECT_EQ(m.maxExp, "50");
    EXPECT_EQ(m.creatCarID(), 1);
    EXPECT_EQ(m.needMoney(), "101");
    EXPECT_EQ(ids(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(m.maxWarCarCount, 4);
    EXPECT_EQ(m.studyIndex(), 0);
    // What the player sees.
    EXPECT_EQ(topText("Bar/Money"), "1.0千");
    EXPECT_EQ(topText("Bar/LV"), "1");
    EXPECT_EQ(topText("Bar/ExpText"), "0/50");
    EXPECT_EQ(driver->text("Canvas/BottomBar/CreatCar/NeedMoney"), "101");
    EXPECT_EQ(driver->text("Canvas/WarCarCount/Text"), "0/4");
}

// Each price is the previous one times 1.2, rounded down before the next step: 101, 121, 145, 174,
// then 208 from 208.8. Rounding only at the end would give 209.
TEST_F(MergeEconomyTest, BuyingRaisesThePriceByAFifthEachTime) {
    loadAfterTutorial();
    const std::vector<std::string> prices = {"101", "121", "145", "174"};
    // The four prices add up to 541, so 1000 coins suffice, and the four slots take all four cars.
    std::string money = "1000";
    for (size_t i = 0; i < prices.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(manager().needMoney(), prices[i]);
        ASSERT_TRUE(tapBuild());
        money = (ComputeStringInt(money) - ComputeStringInt(prices[i])).ToString();
        EXPECT_EQ(manager().money(), money);
        EXPECT_EQ(door(i).carID(), 1);
        EXPECT_EQ(door(i).curDoorType, Door::DoorType::DoorCar);
    }
    // The stored text is the next price and the number of purchases, joined by an underscore.
    EXPECT_EQ(store().getString(UserInfo::NeedMoneyKey(1)), "208_4");
    EXPECT_EQ(driver->text(carPath(0) + "/Level"), "1");
}

TEST_F(MergeEconomyTest, FirstPurchaseStoresTheNewBaseAndCount) {
    loadAfterTutorial();
    ASSERT_TRUE(tapBuild());
    EXPECT_EQ(store().getString(UserInfo::NeedMoneyKey(1)), "121_1");
    // Without a sale the entry at index 2 equals the newly stored base.
    EXPECT_EQ(manager().GetCarMoney(1)[2], "121");
}

TEST_F(MergeEconomyTest, FullGarageOrEmptyPurseShowsATipAndChargesNothing) {
    struct Case {
        const char* name;
        std::string money;
        int filled;
        const char* tip;
    };
    // Each case breaks one condition only: 100 coins are one short of the price of 101 with the
    // garage empty, while 1000 coins are plenty with all four slots taken.
    const Case cases[] = {{"no money", "100", 0, "没有足够的金币"}, {"garage full", "1000", 4, "战车建工厂已满"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startFresh();
        store().setString(UserInfo::MYCOIN, c.money);
        loadAfterTutorial();
        for (int i = 0; i < c.filled; ++i) putCar(i, 2);
        const auto before = ids();
        ASSERT_TRUE(tapBuild());
        EXPECT_EQ(manager().money(), c.money);
        EXPECT_EQ(ids(), before);
        EXPECT_EQ(topText("Tip"), c.tip);
        driver->step(60 * 4);  // the tip rises and hides after 3 s
        EXPECT_FALSE(driver->screenPoint("Canvas/AlwaysTop/TafangTopUI/Tip"));
    }
}

// A discount of 0.01 on a stored base of 1000 gives 990; the purchase count behind the underscore
// is left alone.
TEST_F(MergeEconomyTest, SaleDiscountsThePriceToPay) {
    store().setFloat(UserInfo::ADDSALE, 0.01f);
    store().setString(UserInfo::NeedMoneyKey(1), "1000_3");
    loadAfterTutorial();
    // The derived stats are loaded before the build button shows its price.
    EXPECT_EQ(manager().needMoney(), "990");
    EXPECT_EQ(manager().GetCarMoney(1)[1], "3");
}

TEST_F(MergeEconomyTest, TheBuildButtonShowsWhatTheNextPurchaseCharges) {
    struct Case {
        const char* name;
        float sale;
    };
    const Case cases[] = {{"no sale", 0}, {"10% sale", 0.1f}, {"half price", 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startFresh();
        store().setFloat(UserInfo::ADDSALE, c.sale);
        // Enough for three purchases, so a tap can't be refused for lack of money.
        store().setString(UserInfo::MYCOIN, "100000");
        loadAfterTutorial();
        for (int purchase = 0; purchase < 3; ++purchase) {
            // Read before the tap, since buying raises the price. The button shows the shortened
            // form, while the charge is compared with the full number.
            const std::string shown = manager().needMoney();
            EXPECT_EQ(driver->text("Canvas/BottomBar/CreatCar/NeedMoney"), NumberTool::NumFormat(shown));
            const ComputeStringInt before(manager().money());
            ASSERT_TRUE(tapBuild());
            EXPECT_EQ((before - ComputeStringInt(manager().money())).ToString(), shown) << "purchase " << purchase;
        }
    }
}

// The base price is 100 x id + 5^(id - 1): car 1 costs 100 + 1 = 101, car 4 costs 400 + 125 = 525
// and car 8 costs 800 + 78125 = 78925.
TEST_F(MergeEconomyTest, DefaultBasePricesGrowByPowersOfFive) {
    load();
    const std::vector<std::string> bases = {"101", "205", "325", "525", "1125", "3725", "16325", "78925"};
    for (int id = 1; id <= 8; ++id) EXPECT_EQ(manager().GetCarMoney(id)[0], bases[id - 1]) << id;
    // Both power helpers start from 1 at level 1, so the exponent is one less than the argument:
    // 2^9 = 512 and 5^2 = 25.
    EXPECT_EQ(manager().doublePower(10).ToString(), "512");
    EXPECT_EQ(manager().doublePower(1).ToString(), "1");
    EXPECT_EQ(manager().FivePower(3).ToString(), "25");
}

// Reaching the threshold is enough, it needn't be passed: 49 of 50 changes nothing, 50 raises the
// level and sets the experience back to 0.
TEST_F(MergeEconomyTest, ExperienceAtTheThresholdRaisesTheLevel) {
    loadAfterTutorial();
    manager().setExp("49");
    EXPECT_EQ(manager().expLV(), 1);
    manager().setExp("50");
    EXPECT_EQ(manager().expLV(), 2);
    EXPECT_EQ(manager().exp(), "0");
    EXPECT_EQ(manager().maxExp, "200");
    EXPECT_EQ(store().getInt(UserInfo::EXPLV), 2);
    EXPECT_EQ(topText("Bar/LV"), "2");
    EXPECT_EQ(topText("Bar/ExpText"), "0/200");
    EXPECT_TRUE(PanelManager::current()->isOpen<TafangLevelUp>());
    // The threshold is 50 x level x 2^(level - 1): level 3 needs 50 x 3 x 4 = 600 and level 5
    // needs 50 x 5 x 16 = 4000.
    const std::vector<std::string> thresholds = {"600", "1600", "4000"};
    for (size_t i = 0; i < thresholds.size(); ++i) {
        manager().setExpLV(static_cast<int>(i) + 3);
        EXPECT_EQ(manager().maxExp, thresholds[i]);
    }
}

// 1000 + 500 lifts money and score to 1500; spending 700 lowers the money to 800 but leaves the
// score.
TEST_F(MergeEconomyTest, BestScoreFollowsRisingMoneyOnly) {
    loadAfterTutorial();
    UserInfo& user = DataInst<UserInfo>::Inst();
    manager().AddCoin(ComputeStringInt(500));
    EXPECT_EQ(user.score(), "1500");
    manager().SpendCoin(ComputeStringInt(700));
    EXPECT_EQ(manager().money(), "800");
    EXPECT_EQ(user.score(), "1500");
    EXPECT_EQ(topText("Bar/Money"), "800");
}

// Starting the coin boost again adds to the time left: 200 s less 150 leaves 50, and another 200
// makes 250. Its factor of 5 and the speed factor of 2 both fall back to 1 when the time is up.
TEST_F(MergeEconomyTest, BoostsRunDownAndStack) {
    loadAfterTutorial();
    TafangUIManager& m = manager();
    m.setIsContinueCoin(true);
    EXPECT_EQ(DataInst<UserInfo>::Inst().gameMoney, 5);
    driver->step(150, 1.0f);
    EXPECT_NEAR(m.continueCoinTimes(), 50, 0.01f);
    m.setIsContinueCoin(true);
    EXPECT_NEAR(m.continueCoinTimes(), 250, 0.01f);
    m.setIsSpeed(true);
    EXPECT_EQ(DataInst<UserInfo>::Inst().gameSpeed, 2);
    driver->step(101, 1.0f);
    EXPECT_FALSE(m.isSpeed());
    EXPECT_EQ(DataInst<UserInfo>::Inst().gameSpeed, 1);
    // The coin boost had 250 - 101 = 149 s left after the speed boost's wait, so these 150 s end
    // it.
    driver->step(150, 1.0f);
    EXPECT_FALSE(m.isContinueCoin());
    EXPECT_EQ(DataInst<UserInfo>::Inst().gameMoney, 1);
}

// Looks just before and just after the 30 s mark, at 29 and 31 s. With car 14 as the highest
// reached, the box holds car 4.
TEST_F(MergeEconomyTest, CarBoxDropsEveryThirtySecondsAfterTheTutorial) {
    store().setInt(UserInfo::ACTIVECARID, 14);
    loadAfterTutorial();
    driver->step(29, 1.0f);
    EXPECT_EQ(door(0).curDoorType, Door::DoorType::None);
    driver->step(2, 1.0f);
    EXPECT_EQ(door(0).curDoorType, Door::DoorType::BOX);
    EXPECT_EQ(door(0).carID(), 4);
    // Tapping the box opens it into the same car.
    ASSERT_TRUE(driver->tapObject(carPath(0)));
    EXPECT_EQ(door(0).curDoorType, Door::DoorType::DoorCar);
    EXPECT_EQ(door(0).carID(), 4);
}

TEST_F(MergeEconomyTest, NoBoxesDuringTheTutorial) {
    load();
    // Twice the box interval and a second more, so a box that was merely late would show up as
    // well.
    driver->step(61, 1.0f);
    EXPECT_EQ(ids(), (std::vector<int>{0, 0, 0, 0}));
}

}  // namespace
}  // namespace gb::test

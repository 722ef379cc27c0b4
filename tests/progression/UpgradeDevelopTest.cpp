/*
 * Checks the upgrade panel: buying levels, developing them over time, the price of a car's gun and
 * the row captions. Tests seed levels and money in the stored settings, open the panel with
 * openUpgrades and then click a row. Level keys are made of the car number and the row name, such
 * as 1MAINGUN, and a further number at the end names the level whose development state is kept.
 */
#include "core/LanguageSwitch.h"
#include "progression/SettingFixture.h"
#include "progression/Upgrade.h"
#include "progression/UpgradeAddCounter.h"
#include "progression/UpgradeItem.h"

namespace gb::test {
namespace {

class UpgradeTest : public SettingFixture {
protected:
    // Opens the menu and the upgrade panel; the main gun row of car 1.
    UpgradeItem* openUpgrades() {
        if (!openMenu()) return nullptr;
        MainUIManager::inst()->ClickUpgrade();
        // Sixty frames are one second, which also runs down a development already under way.
        driver->step(60);
        return component<UpgradeItem>("Canvas/Upgrade/Info/MAINGUN");
    }
    // Gives -1 when the row has no counter, a value that none of the expected times comes near.
    float remaining() {
        auto* counter = component<UpgradeAddCounter>("Canvas/Upgrade/Info/MAINGUN");
        return counter ? counter->RestLifeTimer() : -1;
    }
    int level() { return store().getInt("1MAINGUN"); }
    std::string timerText() { return driver->text("Canvas/Upgrade/Info/MAINGUN/Timer").value_or("?"); }
};

TEST_F(UpgradeTest, ADevelopmentCompletesAcrossARestartWithTheClockMoved) {
    store().setInt("1MAINGUN", 1);
    UpgradeItem* row = openUpgrades();
    ASSERT_TRUE(row);
    row->ClickUpgradeDevelop();
    // State 1 means that level 2 is being developed; the same key holds 2 once it is complete.
    EXPECT_EQ(store().getInt("1MAINGUN2"), 1);
    driver->step(20 * 60);  // 20 s
    // A development takes 60 s, so 40 s are left after 20.
    EXPECT_EQ(timerText(), "00:40");

    // Closed for 30 s: the countdown goes on with the absence taken off (and the second the panel ran).
    restart(kNow.addSeconds(30));
    row = openUpgrades();
    ASSERT_TRUE(row);
    EXPECT_EQ(level(), 1);
    // 40 s less 30 s of absence and the one second in openUpgrades leaves 9.
    EXPECT_NEAR(remaining(), 9, 0.1);

    // The clock set back an hour: nothing is granted and the timer does not grow.
    restart(kNow.addSeconds(-3600));
    row = openUpgrades();
    EXPECT_EQ(level(), 1);
    // Only the second in openUpgrades is taken off, 9 - 1 = 8; the negative absence adds nothing.
    EXPECT_NEAR(remaining(), 8, 0.1);

    // Away longer than a development: complete as soon as the row runs.
    restart(kNow.addSeconds(3600));
    row = openUpgrades();
    ASSERT_TRUE(row);
    // Two hours have passed since the set-back clock, far more than the 8 s left.
    EXPECT_EQ(level(), 2);
    EXPECT_EQ(store().getInt("1MAINGUN2"), 2);
    EXPECT_EQ(store().getInt(UserInfo::HAVEUPGRADE), 1);
    EXPECT_EQ(store().getInt(UserInfo::HAVEMAINGUN), 1);
    EXPECT_EQ(row->lv(), 2);
}

TEST_F(UpgradeTest, BuyingAndDevelopingAreRefusedAtTheTopLevelAndWhileDeveloping) {
    // Plenty of coins, so that a refusal below cannot come from a lack of money.
    user().setMyCoin(1000000);
    // Twelve is the top level of this row, shown as (12/12) below.
    store().setInt("1LIFE", 12);
    store().setInt("1MAINGUN", 3);
    ASSERT_TRUE(openUpgrades());
    UpgradeItem* life = component<UpgradeItem>("Canvas/Upgrade/Info/LIFE");
    UpgradeItem* gun = component<UpgradeItem>("Canvas/Upgrade/Info/MAINGUN");
    ASSERT_TRUE(life && gun);

    life->ClickUpgrade();
    life->ClickUpgradeDevelop();
    EXPECT_EQ(store().getInt("1LIFE"), 12);
    // No development state may appear for a level 13.
    EXPECT_EQ(store().getInt("1LIFE13"), 0);
    EXPECT_EQ(driver->text("Canvas/Upgrade/Info/LIFE/Lv"), "(12/12)");

    gun->ClickUpgradeDevelop();
    // The order matters: the purchase has to be tried while the development started just before is
    // running.
    gun->ClickUpgrade();
    EXPECT_EQ(store().getInt("1MAINGUN"), 3);
    EXPECT_EQ(user().myCoin(), 1000000) << "nothing paid while developing";
}

TEST_F(UpgradeTest, BuyingALevelPaysStoresItAndCountsIt) {
    user().setMyCoin(5000);
    ASSERT_TRUE(openUpgrades());
    UpgradeItem* magnet = component<UpgradeItem>("Canvas/Upgrade/Info/MAGNET");
    ASSERT_TRUE(magnet);
    // Read before the purchase, since the row may show the next level's price afterwards.
    const int price = magnet->moneyCount();
    ASSERT_GT(price, 0);
    ASSERT_TRUE(driver->tapObject("Canvas/Upgrade/Info/MAGNET/Buy"));
    // This row's key carries no car number, unlike 1MAINGUN.
    EXPECT_EQ(store().getInt("MAGNET"), 1);
    // A bought level gets state 2 at once, without a development.
    EXPECT_EQ(store().getInt("MAGNET1"), 2);
    EXPECT_EQ(user().myCoin(), 5000 - price);
    EXPECT_EQ(store().getInt(UserInfo::DAYHAVEUPGRADE), 1);
    EXPECT_EQ(store().getInt(UserInfo::HAVEMAGNET), 1);

    // Not enough coins: nothing changes.
    user().setMyCoin(0);
    magnet->ClickUpgrade();
    EXPECT_EQ(store().getInt("MAGNET"), 1);
}

TEST_F(UpgradeTest, TheFirstSubGunLevelCostsDiamondsOfTheStoredCarsColumn) {
    // Car 3 is owned and selected before the panel opens, so that the row prices and stores for
    // it.
    store().setInt(UserInfo::CarKey(3), 1);
    store().setInt(UserInfo::CAR, 3);
    user().setMyDiamond(100000);
    ASSERT_TRUE(openUpgrades());
    UpgradeItem* sub = component<UpgradeItem>("Canvas/Upgrade/Info/SUBGUN");
    ASSERT_TRUE(sub);
    // The expected price comes from the level 1 entry of the config, in the column for car 3, so
    // the test holds when the table's values change.
    const int expected = GetConfig::GetInst().upgradesConfig(UpgradeType::SUBGUN).GetLVCfg(1)->money3;
    EXPECT_EQ(sub->moneyCount(), expected);
    sub->ClickUpgrade();
    // The level is stored under car 3, and the price is taken from the diamonds.
    EXPECT_EQ(store().getInt("3SUBGUN"), 1);
    EXPECT_EQ(user().myDiamond(), 100000 - expected);
}

TEST_F(UpgradeTest, EveryRowIsCaptionedInThePlayersLanguage) {
    struct Case {
        const char* language;
        const char* mainGun;
        const char* treat;
    } cases[] = {{"CHINESE", "主炮", "修理"}, {"ENGLISH", "Main gun", "Repair"}, {"KOREA", "주포", "수리"}};
    for (const Case& c : cases) {
        // The language is set before the panel is opened again, so each round reads captions made
        // for it.
        ASSERT_TRUE(LanguageSwitch::ChangeLanguage(c.language));
        ASSERT_TRUE(openUpgrades());
        EXPECT_EQ(driver->text("Canvas/Upgrade/Info/MAINGUN/Name"), c.mainGun);
        EXPECT_EQ(driver->text("Canvas/Upgrade/Info/TREAT/Name"), c.treat);
        for (int kind = 0; kind < 8; ++kind) {
            const std::string name = UserInfo::UpgradeName(static_cast<UpgradeType>(kind));
            // The row's object carries the internal name, so a caption equal to it would mean that
            // no translation was applied.
            EXPECT_NE(driver->text("Canvas/Upgrade/Info/" + name + "/Name"), name) << c.language;
        }
    }
}

}  // namespace
}  // namespace gb::test

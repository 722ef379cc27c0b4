/*
 * Checks the player profile against a settings store: key texts, wallets, listeners, spending,
 * first start, reset and damaged values. The fixture supplies the profile through user(), the
 * store through store() and the log lines in logged. The profile keeps some values in memory, so
 * the tests compare both sides, and one drops the profile object to force a fresh read.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "ProfileFixture.h"
#include "core/ShortfallTip.h"
#include "core/UserConfig.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace gb {
namespace {

using test::ProfileFixture;
using UT = UserInfo::UpgradeType;

// The shortfall tip as the store will build it: records what the profile set.
class TipRecorder : public Component, public ShortfallTip {
public:
    void setCurStoreType(int value) override { curStoreType = value; }
    void setNeedCoin(int value) override { needCoin = value; }
    void Init() override { ++inits; }

    int curStoreType = 0;
    int needCoin = 0;
    // A counter and not a flag, so that a second Init() on the same window would be noticed.
    int inits = 0;
};

class UserInfoTest : public ProfileFixture {
protected:
    // Left to the tests to call, because one of them needs the template to be absent. The recorder
    // sits on the window as a component, which is how openTip() can find it.
    void registerTip() {
        engine->resources().registerTemplate("UI/NoDiamondTip", [] {
            auto window = std::make_unique<GameObject>("NoDiamondTip", GameObject::Kind::Ui);
            window->addComponent<TipRecorder>();
            return window;
        });
    }
    // Null while no tip is open.
    TipRecorder* openTip() { return engine->scenes().findObjectOfType<TipRecorder>(); }
};

// Saved data is found by these texts, so changing one would cut players off from what they have
// stored. MAINGUN, SUBGUN and LIFE put the number in front, as in 1MAINGUN, while MAGNET, TREAT,
// HURT and SPEEDUP leave it out. A level goes at the end, giving 1MAINGUN2 or MAGNET3.
TEST_F(UserInfoTest, StoredKeysKeepTheProfileTexts) {
    struct Case {
        std::string key;
        const char* stored;
    };
    const Case cases[] = {
        {UserInfo::NimboOBJECTID, "NIMBOOBJECTID"},
        {UserInfo::MONtH, "MONtH"},
        {UserInfo::Lauched, "Lauched"},
        {UserInfo::CarKey(3), "CAR3"},
        {UserInfo::StarKey(1, 2), "1STAR2"},
        {UserInfo::NeedMoneyKey(5), "NEEDMONEY5"},
        {UserInfo::NeedSkillDiamondKey(3), "NEEDSKILLDIAMOND3"},
        {UserInfo::CarSkillKey(5), "CARSKILL5"},
        {UserInfo::IsAchievementKey(4), "ISACHIEVEMENT4"},
        {UserInfo::IsDayAchievementKey(4), "ISDAYACHIEVEMENT4"},
        {UserInfo::UpgradeKey(UT::MAINGUN, 1), "1MAINGUN"},
        {UserInfo::UpgradeKey(UT::SUBGUN, 2), "2SUBGUN"},
        {UserInfo::UpgradeKey(UT::LIFE, 3), "3LIFE"},
        {UserInfo::UpgradeKey(UT::MAGNET, 1), "MAGNET"},
        {UserInfo::UpgradeKey(UT::TREAT, 4), "TREAT"},
        {UserInfo::UpgradeLevelKey(UT::MAINGUN, 1, 2), "1MAINGUN2"},
        {UserInfo::UpgradeLevelKey(UT::MAGNET, 1, 3), "MAGNET3"},
        {UserInfo::UpgradeTimerKey(UT::LIFE, 2), "2LIFETimer"},
        {UserInfo::UpgradeTimerKey(UT::HURT, 2), "HURTTimer"},
        {UserInfo::UpgradeDateOfExitKey(UT::SPEEDUP, 1), "SPEEDUPDateOfExit"},
        {UserInfo::EventCounterKeys(UserInfo::EventCounter::MATCH).total, "HAVEMATCH"},
        {UserInfo::EventCounterKeys(UserInfo::EventCounter::LEVEL).date, "HAVELEVELDATE"},
        {UserInfo::EventCounterKeys(UserInfo::EventCounter::DESTROYMYCAR).day, "DAYHAVEDESTROYMYCAR"},
        {UserInfo::EventCounterKeys(UserInfo::EventCounter::TREAT).total, "HAVETREAT"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.key, c.stored);
}

// The integer wallet has its own starting values of 500 and 10. The text entries under the same
// keys are still unset, so getString() returns the default passed to it.
TEST_F(UserInfoTest, EmptyStoreGivesTheStartingWalletsOfBothModes) {
    EXPECT_EQ(user().myCoin(), 500);
    EXPECT_EQ(user().myDiamond(), 10);
    EXPECT_EQ(user().score(), "0");
    EXPECT_EQ(store().getString(UserInfo::MYCOIN, "1000"), "1000");
    EXPECT_EQ(store().getString(UserInfo::MYDIAMOND, "0"), "0");
    EXPECT_TRUE(logged.empty());
}

// Both wallets use the same key, yet the integer entry and the text entry are held apart, so
// writing one must never change the other.
TEST_F(UserInfoTest, IntegerWalletAndMergeTextWalletCoexistUnderOneKey) {
    // Thirty digits, far more than an int can hold, so any mixing of the two entries would show.
    const std::string mergeCoins = "123456789012345678901234567890";
    store().setString(UserInfo::MYCOIN, mergeCoins);
    store().setString(UserInfo::MYDIAMOND, "77");
    EXPECT_EQ(user().myCoin(), 500);

    user().setMyCoin(42);
    user().setMyDiamond(3);
    EXPECT_EQ(user().myCoin(), 42);
    EXPECT_EQ(user().myDiamond(), 3);
    EXPECT_EQ(store().getString(UserInfo::MYCOIN), mergeCoins);
    EXPECT_EQ(store().getString(UserInfo::MYDIAMOND), "77");

    store().setString(UserInfo::MYCOIN, "5");
    EXPECT_EQ(user().myCoin(), 42);
}

// Coins go to 7, then 5 after spending 2, then 1. The owned listener sees the first two, because
// its owner is destroyed before the third. The diamond listener sees 9 but not 8, since it is
// unsubscribed in between.
TEST_F(UserInfoTest, WalletChangesReachListenersUntilTheirOwnerIsGone) {
    GameObject& menu = engine->scenes().activeScene().createObject("Main");
    std::vector<int> coins;
    std::vector<int> diamonds;
    user().myCoinChanged().subscribe(menu, [&](int v) { coins.push_back(v); });
    // An exception must not reach the caller or stop the coin change. This listener has no owner,
    // so it is still called for the third change.
    user().myCoinChanged().subscribe([](int) { throw std::runtime_error("label gone"); });
    const int diamondListener = user().myDiamondChanged().subscribe([&](int v) { diamonds.push_back(v); });

    user().setMyCoin(7);
    user().SpendCoin(2);
    user().setMyDiamond(9);
    user().myDiamondChanged().unsubscribe(diamondListener);
    user().setMyDiamond(8);
    GameObject::destroy(&menu);
    user().setMyCoin(1);

    EXPECT_EQ(coins, (std::vector<int>{7, 5}));
    EXPECT_EQ(diamonds, (std::vector<int>{9}));
    EXPECT_EQ(user().myCoin(), 1);
    EXPECT_EQ(logged.size(), 3U);  // the throwing listener, once per coin change
}

// Spending the exact balance succeeds, as does spending 0 from 0. A refused spend leaves the
// balance alone and opens the tip with the missing amount: 100 coins against 250 gives 150.
TEST_F(UserInfoTest, SpendingDeductsOrOpensTheShortfallTip) {
    struct Case {
        bool diamonds;
        int balance;
        int amount;
        bool spent;
        int after;
        int needCoin;
    };
    const Case cases[] = {
        {true, 5, 5, true, 0, 0},        {true, 4, 5, false, 4, 1},          {true, 10, 3, true, 7, 0},
        {false, 500, 120, true, 380, 0}, {false, 100, 250, false, 100, 150}, {false, 0, 0, true, 0, 0},
    };
    registerTip();
    GameObject& menuRoot = engine->scenes().activeScene().createObject("Canvas", GameObject::Kind::Ui);
    // Tells the profile which object the tip window goes under; the parent check below relies on
    // it.
    user().hooks().windowRoot = [&menuRoot] { return &menuRoot; };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.balance) + " spend " + std::to_string(c.amount));
        c.diamonds ? user().setMyDiamond(c.balance) : user().setMyCoin(c.balance);
        const bool spent = c.diamonds ? user().SpendDiamond(c.amount) : user().SpendCoin(c.amount);
        EXPECT_EQ(spent, c.spent);
        EXPECT_EQ(c.diamonds ? user().myDiamond() : user().myCoin(), c.after);
        TipRecorder* tip = openTip();
        // A tip must be open exactly when the spend was refused.
        ASSERT_EQ(tip != nullptr, !c.spent);
        if (!tip) continue;
        EXPECT_EQ(tip->curStoreType, c.diamonds ? ShortfallTip::DiamondStore : ShortfallTip::CoinStore);
        EXPECT_EQ(tip->needCoin, c.needCoin);
        EXPECT_EQ(tip->inits, 1);
        EXPECT_EQ(tip->gameObject().parent(), &menuRoot);
        // Closes the window so that the next case does not find it.
        GameObject::destroy(&tip->gameObject());
    }
}

// No template is registered here, so no tip can open. The spend must still be refused and the 4
// diamonds kept.
TEST_F(UserInfoTest, ShortfallWithoutTipTemplateFailsAndLogs) {
    user().setMyDiamond(4);
    EXPECT_FALSE(user().SpendDiamond(5));
    EXPECT_EQ(user().myDiamond(), 4);
    EXPECT_FALSE(logged.empty());
}

// Purchases stay off without a UserConfig in the scene and with type 0; type 2 turns them on.
TEST_F(UserInfoTest, PurchasesAreOnOnlyForANonZeroPurchaser) {
    EXPECT_FALSE(user().IsBuyCoin()) << "no build settings in the scene";
    UserConfig& config = engine->scenes().activeScene().createObject("UserConfig").addComponent<UserConfig>();
    config.setCurPurchaserType(0);
    EXPECT_FALSE(user().IsBuyCoin());
    config.setCurPurchaserType(2);
    EXPECT_TRUE(user().IsBuyCoin());
}

TEST_F(UserInfoTest, FirstStartWritesDefaultsAndResetBringsThemBack) {
    EXPECT_TRUE(user().IsFirstStart());
    // Run after the first start and again after the reset, since both must leave the same values
    // in the store.
    auto expectDefaults = [this] {
        EXPECT_EQ(store().getInt(UserInfo::Gems), 5);
        EXPECT_EQ(store().getInt(UserInfo::Lifes), 5);
        EXPECT_EQ(store().getInt(UserInfo::MaxLife), 5);
        EXPECT_EQ(store().getInt(UserInfo::CAR), 1);
        EXPECT_EQ(store().getInt("CAR1"), 1);
        EXPECT_EQ(store().getInt(UserInfo::ACTIVECHAPTER), 1);
        EXPECT_EQ(store().getInt("1MAINGUN"), 1);
        EXPECT_FLOAT_EQ(store().getFloat(UserInfo::MUSIC), 1.0F);
        EXPECT_FLOAT_EQ(store().getFloat(UserInfo::SOUND), 1.0F);
        EXPECT_FLOAT_EQ(store().getFloat(UserInfo::SENSITIVITY), 0.5F);
    };
    user().WriteFirstStartDefaults();
    expectDefaults();
    // Writing the defaults does not end the first start; CompleteFirstStart() does, and it stores
    // the language as well.
    EXPECT_TRUE(user().IsFirstStart());
    user().CompleteFirstStart(UserInfo::ENGLISH);
    EXPECT_FALSE(user().IsFirstStart());
    EXPECT_EQ(store().getString(UserInfo::LANGUAGE), "ENGLISH");

    // Moves values away from their defaults, including CAR1 from 1 to 0, so that the reset has
    // something to undo.
    user().setMyCoin(90);
    user().setScore("12345");
    user().setNimboObjectID("row-1");
    user().setCritPercent(40);
    store().setInt("CAR1", 0);
    user().ResetProfile();

    // The reset has to clear the values held in memory as well as the stored ones, or the getters
    // would still return 90 and "12345".
    EXPECT_TRUE(user().IsFirstStart());
    EXPECT_EQ(user().myCoin(), 500);
    EXPECT_EQ(user().score(), "0");
    EXPECT_EQ(user().NimboObjectID(), "");
    EXPECT_EQ(user().critPercent(), 0);
    EXPECT_FALSE(store().hasKey(UserInfo::LANGUAGE));
    user().WriteFirstStartDefaults();
    expectDefaults();
}

TEST_F(UserInfoTest, CachedIdentityValuesPersistAcrossAFreshProfileObject) {
    user().setNimboObjectID("row-9");
    user().setScore("900");
    user().setUserName("Ace");
    // Drops the profile object, so the next user() call works with a new one that can get these
    // values only from the store.
    DataInst<UserInfo>::Reset();
    EXPECT_EQ(user().NimboObjectID(), "row-9");
    EXPECT_EQ(user().score(), "900");
    EXPECT_EQ(user().UserName(), "Ace");
}

TEST_F(UserInfoTest, DamagedStoredValuesFallBackOneByOne) {
    store().setString(UserInfo::SCORE, "12x");
    store().setFloat(UserInfo::ADDPOWER, -1.0F);
    store().setFloat(UserInfo::ADDCRIT, 1e9F);
    store().setInt(UserInfo::CRITPERSENT, -5);
    store().setFloat(UserInfo::ADDSALE, 0.25F);
    store().setFloat(UserInfo::ADDSHOOTSPEED, 0.5F);

    // Reading the score logs the first of the four lines; LoadDerivedStats() logs the other three.
    EXPECT_EQ(user().score(), "0");
    user().LoadDerivedStats();

    EXPECT_EQ(logged.size(), 4U);
    EXPECT_FLOAT_EQ(user().addPowerPercent(), 0);
    EXPECT_FLOAT_EQ(user().addCrit(), 0);
    EXPECT_EQ(user().critPercent(), 0);
    EXPECT_FLOAT_EQ(user().addSale(), 0.25F);
    EXPECT_FLOAT_EQ(user().addShootSpeed(), 0.5F);
    EXPECT_FLOAT_EQ(store().getFloat(UserInfo::ADDSALE), 0.25F);
    // The store no longer gives the damaged -1 either.
    EXPECT_FLOAT_EQ(store().getFloat(UserInfo::ADDPOWER), 0);
}

}  // namespace
}  // namespace gb

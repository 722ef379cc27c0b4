/*
 * Checks values the player's profile derives: power with bonuses and critical hits, the firing
 * interval, money text that sorts correctly as plain text, and the shortened address. Hooks supply
 * live values such as the base power and the money, setters supply the bonuses, and the store
 * supplies saved text. The fixture gives each test a fresh engine with a fixed seed and gathers
 * warnings and errors in logged, which the tests count. Where rolls are compared with the seeded
 * sequence, the number and order of Power calls matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "engine/Random.h"

namespace gb {
namespace {

using test::ProfileFixture;

class MergeStatsTest : public ProfileFixture {
protected:
    // The text is captured by value, so the hook outlives this call. It ignores its argument, so
    // Power(1) and Power(3) start from the same base.
    void setBasePower(std::string power) {
        user().hooks().doublePower = [power](int) { return ComputeStringInt(power); };
    }
};

TEST_F(MergeStatsTest, PowerScalesByTheFullBonusFraction) {
    struct Case {
        const char* base;
        float addPower;
        const char* power;
    };
    // The base is multiplied by 1 plus the bonus and the fraction is cut off: 7 x 1.15 = 8.05
    // gives 8. The 40-digit case exceeds the built-in integer types and must still be exact to the
    // last digit.
    const Case cases[] = {
        {"1000", 0, "1000"},
        {"1000", 0.1F, "1100"},
        {"1000", 0.01F, "1010"},
        {"1000", 0.99F, "1990"},
        {"7", 0.15F, "8"},
        {"1234567890123456789012345678901234567890", 0.5F, "1851851835185185183518518518351851851835"},
    };
    for (const Case& c : cases) {
        setBasePower(c.base);
        user().setAddPowerPercent(c.addPower);
        EXPECT_EQ(user().Power(1), c.power) << c.base << " x " << c.addPower;
    }
}

TEST_F(MergeStatsTest, CriticalHitsFollowTheSeededRollAgainstCritPercent) {
    setBasePower("1234567890123456789012345678901234567890");
    user().setAddPowerPercent(0.5F);
    user().setAddCrit(0);
    std::string power;
    bool isCrit = false;

    user().setCritPercent(100);
    user().Power(3, power, isCrit);
    EXPECT_TRUE(isCrit);
    // With no added critical bonus a critical hit doubles the power: the base x 1.5 is
    // 1851851835..., and twice that is the value here.
    EXPECT_EQ(power, "3703703670370370367037037036703703703670");

    setBasePower("1000");
    user().setAddPowerPercent(0.1F);
    user().setAddCrit(0.5F);
    user().setCritPercent(0);
    for (int i = 0; i < 200; ++i) {
        user().Power(3, power, isCrit);
        ASSERT_FALSE(isCrit);
        ASSERT_EQ(power, "1100");
    }

    user().setCritPercent(30);
    // A second generator with the engine's seed replays its rolls. One roll went to the hit at 100
    // percent and 200 to those at 0 percent, so a roll is drawn even when the outcome is certain.
    // An extra Power call above would put the two out of step.
    Random rolls(kSeed);
    for (int i = 0; i < 201; ++i) rolls.range(0, 100);  // the rolls taken above
    int crits = 0;
    for (int i = 0; i < 200; ++i) {
        const bool expected = rolls.range(0, 100) < 30;
        user().Power(3, power, isCrit);
        ASSERT_EQ(isCrit, expected) << "roll " << i;
        // 1000 with a bonus of 0.1 is 1100; a critical hit multiplies by 2 plus the added 0.5, so
        // 1100 x 2.5 = 2750.
        EXPECT_EQ(power, expected ? "2750" : "1100");
        crits += isCrit;
    }
    // About 60 hits are expected from 200 rolls at 30 percent; the wide bounds rule out a sequence
    // that hardly varies.
    EXPECT_GT(crits, 30);
    EXPECT_LT(crits, 90);
}

TEST_F(MergeStatsTest, PowerWithoutABaseSourceIsZeroAndLogged) {
    EXPECT_EQ(user().Power(1), "0");
    EXPECT_EQ(logged.size(), 1U);
}

TEST_F(MergeStatsTest, ShootSpeedIsClampedToTheFiringRange) {
    struct Case {
        int carID;
        float addShootSpeed;
        int gameSpeed;
        float interval;
    };
    // The values fit 0.5 less 0.0004 per carID and 0.4 times the added speed, divided by the game
    // speed and held at 0.1 or more. For carID 20 with 0.2 that is 0.5 - 0.008 - 0.08 = 0.412; for
    // carID 1 at game speed 5 it is 0.4996 / 5 = 0.09992, raised to 0.1.
    const Case cases[] = {
        {1, 0, 1, 0.4996F}, {1, 0, 2, 0.2498F}, {1, 1, 1, 0.1F},    {20, 0.2F, 1, 0.412F},
        {0, 0, 1, 0.5F},    {1, 0, 5, 0.1F},    {40, 0, 1, 0.484F},
    };
    for (const Case& c : cases) {
        user().setAddShootSpeed(c.addShootSpeed);
        user().gameSpeed = c.gameSpeed;
        EXPECT_NEAR(user().shootSpeed(c.carID), c.interval, 1e-6F) << c.carID << " " << c.addShootSpeed;
    }
}

TEST_F(MergeStatsTest, SortableMoneyTextPrefixesTheDigitCount) {
    struct Case {
        std::size_t digits;
        const char* prefix;
    };
    // The two letters count in base 26 from one digit = "aa": 27 digits are 26 steps on, 1 x 26 +
    // 0, which gives "ba". Empty text falls outside this and shares "az" with 26 digits.
    const Case cases[] = {{0, "az"}, {1, "aa"}, {4, "ad"}, {26, "az"}, {27, "ba"}, {52, "bz"}, {676, "zz"}};
    for (const Case& c : cases) {
        // Empty text is built separately because digits is unsigned and 0 - 1 would wrap to a huge
        // length.
        const std::string money = c.digits ? "1" + std::string(c.digits - 1, '0') : "";
        EXPECT_EQ(user().SortableMoneyText(money), c.prefix + money) << c.digits;
    }
    EXPECT_EQ(user().SortableMoneyText("9"), "aa9");
    EXPECT_EQ(user().SortableMoneyText("1000"), "ad1000");
    EXPECT_TRUE(logged.empty());
}

TEST_F(MergeStatsTest, SortableTextsSortLikeTheAmounts) {
    // As plain text "10" sorts before "9", but "ab10" comes after "aa9". The step from 26 to 27
    // digits is included because the first letter changes there, from "az" to "ba".
    const std::vector<std::string> amounts = {
        "0", "9", "10", "99", "100", "1000", std::string(26, '9'), "1" + std::string(26, '0'), std::string(300, '9')};
    std::vector<std::string> texts;
    for (const auto& a : amounts) texts.push_back(user().SortableMoneyText(a));
    EXPECT_TRUE(std::is_sorted(texts.begin(), texts.end()));
}

TEST_F(MergeStatsTest, MoneyBeyondSixHundredSeventySixDigitsHasNoSortableText) {
    // Two letters can express 26 x 26 = 676 digit counts, so this is the first length without a
    // prefix.
    const std::string money(677, '7');
    user().hooks().money = [&money] { return money; };
    EXPECT_EQ(user().UpdateMyCoin(), "");
    EXPECT_EQ(logged.size(), 1U);
}

TEST_F(MergeStatsTest, UpdateMyCoinUsesTheLiveMoneyElseTheSavedText) {
    // With neither a money hook nor a saved text the amount counts as 1000.
    EXPECT_EQ(user().UpdateMyCoin(), "ad1000");
    store().setString(UserInfo::MYCOIN, "123456");
    EXPECT_EQ(user().UpdateMyCoin(), "af123456");
    user().hooks().money = [] { return std::string("42"); };
    EXPECT_EQ(user().UpdateMyCoin(), "ab42");
}

TEST_F(MergeStatsTest, AddressKeepsCountryProvinceAndCity) {
    struct Case {
        const char* stored;
        const char* address;
        const char* city;
        std::size_t logs;
    };
    // The first three parts are kept, each closed by an underscore, and deeper parts are dropped.
    // Fewer than three parts give empty text and one log entry, while empty input gives none. An
    // empty part still counts as one, so "a__c" has the city "c".
    const Case cases[] = {
        {"", "", "", 0},
        {"a_b_c", "a_b_c_", "c", 0},
        {"China_Guangdong_Shenzhen_", "China_Guangdong_Shenzhen_", "Shenzhen", 0},
        {"China_Guangdong_Shenzhen_Nanshan_Keyuan Rd 1_22.5_113.9", "China_Guangdong_Shenzhen_", "Shenzhen", 0},
        {"a_b", "", "", 1},
        {"nowhere", "", "", 1},
        {"a__c", "a__c_", "c", 0},
    };
    for (const Case& c : cases) {
        logged.clear();
        store().setString(UserInfo::ADDRESS, c.stored);
        EXPECT_EQ(user().address(), c.address) << c.stored;
        EXPECT_EQ(logged.size(), c.logs) << c.stored;
        EXPECT_EQ(user().SetAdrressName(), c.city) << c.stored;
    }
    // Stored in the same closed three-part form that the reading cases above return unchanged.
    user().setAddress("Korea", "Seoul", "Seoul");
    EXPECT_EQ(store().getString(UserInfo::ADDRESS), "Korea_Seoul_Seoul_");
}

}  // namespace
}  // namespace gb

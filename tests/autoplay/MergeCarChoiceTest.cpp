#include <string>
#include <vector>

#include "autoplay/MergeCarChoice.h"
#include "merge/MergeFixture.h"

namespace gb::test {
namespace {

using MergeCarChoiceTest = MergeFixture;

// Fresh prices per damage (price / 2^(id-1)): 101, 102.5, 81.25, 65.6, 70.3, 116.4 for cars 1..6, so cars 3 to 5
// lie within 1.5 times the cheapest (car 4).
TEST_F(MergeCarChoiceTest, PicksTheStrongestCarNearTheCheapestPricePerDamage) {
    struct Case {
        const char* name;
        std::vector<int> garage;  // the four slots, 0 for empty ones
        const char* money;
        int picked;
    };
    const Case cases[] = {
        {"free slots: the strongest near the cheapest", {0, 0, 0, 0}, "100000", 5},
        {"the strongest one it can pay for", {0, 0, 0, 0}, "1000", 4},
        {"nothing it can pay for", {0, 0, 0, 0}, "60", 0},
        // With one free slot only cars with a twin are candidates, however dear the others make them look.
        {"one free slot: the strongest twin", {6, 2, 1, 0}, "100000", 6},
        {"one free slot: the twin it can pay for", {6, 2, 1, 0}, "300", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startFresh();
        store().setInt(UserInfo::ACTIVECARID, 6);
        loadAfterTutorial();
        for (size_t i = 0; i < c.garage.size(); ++i)
            if (c.garage[i]) putCar(i, c.garage[i]);
        manager().setMoney(c.money);
        EXPECT_EQ(MergeCarChoice(manager()).next(), c.picked);
    }
}

// Car 2 deals twice car 1's damage, so it is near the cheapest up to three times car 1's price. Prices that long
// differ from that bound only past the digits their magnitudes carry: the exact products must decide.
TEST_F(MergeCarChoiceTest, NearTiesOfLongPricesAreDecidedExactly) {
    const std::string base = "1234567890123456789012345";  // 25 digits
    const ComputeStringInt bound = ComputeStringInt(base) * ComputeStringInt(3);
    struct Case {
        const char* name;
        ComputeStringInt price2;
        int picked;
    };
    const Case cases[] = {
        {"one below the bound", bound - ComputeStringInt(1), 2}, {"at the bound", bound, 2},
        {"one above the bound", bound + ComputeStringInt(1), 1}, {"far above", bound * ComputeStringInt(10), 1},
        {"as dear as car 1", ComputeStringInt(base), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startFresh();
        store().setInt(UserInfo::ACTIVECARID, 2);
        store().setString(UserInfo::NeedMoneyKey(1), base + "_0");
        store().setString(UserInfo::NeedMoneyKey(2), c.price2.ToString() + "_0");
        loadAfterTutorial();
        manager().setMoney("1" + std::string(40, '0'));
        EXPECT_EQ(MergeCarChoice(manager()).next(), c.picked);
    }
}

}  // namespace
}  // namespace gb::test

/*
 * Opens the shop's car tab from the bottom bar and checks its rows: which cars are listed, at what
 * price, in what colour, and what a purchase does to coins, slots and the build button. Unlocked
 * cars, discount and coins are written to the store before the scene loads, and the results are
 * read from the panel and the manager.
 */
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "merge/RewardFixture.h"
#include "merge/TafangShop.h"

namespace gb::test {
namespace {

class ShopCarTest : public RewardFixture {
protected:
    static std::string row(int carID) { return "TafangShop/Window/Car/Content/CarItem" + std::to_string(carID); }
    Color priceColor(int carID) {
        GameObject* label = engine->scenes().activeScene().find(panelPath(row(carID) + "/Buy/Text"));
        return label ? label->getComponent<Text>()->color() : Color{};
    }
    // Needs an open shop, as it reads the panel directly.
    size_t rows() { return panels().get<TafangShop>()->CarItemParent->gameObject().childCount(); }
};

TEST_F(ShopCarTest, TheCarTabListsEveryUnlockedCarWithItsPriceLessTheDiscount) {
    struct Case {
        int activeCarID;
        float sale;
        std::vector<std::string> prices;
    };
    // The discount is a fraction and the result is cut to whole coins: 101 x 0.9 = 90.9 gives 90,
    // and 325 x 0.9 = 292.5 gives 292. With no car unlocked the list is empty.
    const Case cases[] = {
        {0, 0, {}},
        {3, 0, {"101", "205", "325"}},
        {3, 0.1f, {"90", "184", "292"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.activeCarID);
        startFresh();
        store().setInt(UserInfo::ACTIVECARID, c.activeCarID);
        store().setFloat(UserInfo::ADDSALE, c.sale);
        loadWithAds();
        ASSERT_TRUE(driver->tapObject("Canvas/BottomBar/Shop"));
        EXPECT_EQ(rows(), c.prices.size());
        for (size_t i = 0; i < c.prices.size(); ++i) {
            const int id = static_cast<int>(i) + 1;
            EXPECT_EQ(panelText(row(id) + "/Buy/Text"), "X" + c.prices[i]);
            EXPECT_EQ(panelText(row(id) + "/LV"), "LV 0");
        }
    }
}

TEST_F(ShopCarTest, ExactCoinsBuyTheCarAndEarningCoinsTurnsRedPricesWhite) {
    store().setInt(UserInfo::ACTIVECARID, 2);
    store().setString(UserInfo::MYCOIN, "101");
    loadWithAds();
    ASSERT_TRUE(driver->tapObject("Canvas/BottomBar/Shop"));
    // A balance equal to the price is enough: 101 coins leave the first car white and the second,
    // at 205, red.
    EXPECT_EQ(priceColor(1), Color::white());
    EXPECT_EQ(priceColor(2), Color::red());

    ASSERT_TRUE(tapPanel(row(1) + "/Buy"));
    EXPECT_EQ(manager().money(), "0");
    EXPECT_EQ(door(0).carID(), 1);
    EXPECT_EQ(panelText(row(1) + "/LV"), "LV 1");
    EXPECT_EQ(panelText(row(1) + "/Buy/Text"), "X121");
    EXPECT_EQ(priceColor(1), Color::red());

    // The tap itself still lands, so the refusal has to be read from the empty slot and the
    // unchanged build car.
    ASSERT_TRUE(tapPanel(row(2) + "/Buy"));
    EXPECT_EQ(door(1).carID(), 0) << "too dear: the tap is ignored";
    EXPECT_EQ(manager().creatCarID(), 1);

    // Brings the balance from 0 to exactly 205 while the shop stays open, so the colour has to
    // change without reopening it.
    manager().AddCoin(ComputeStringInt(205));
    EXPECT_EQ(priceColor(2), Color::white());
    ASSERT_TRUE(tapPanel(row(2) + "/Buy"));
    EXPECT_EQ(door(1).carID(), 2);
    EXPECT_EQ(manager().creatCarID(), 2) << "the build button now builds this car";
}

}  // namespace
}  // namespace gb::test

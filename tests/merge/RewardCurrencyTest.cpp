/*
 * Checks where the currency icons sit beside the amounts on the reward panels. One test opens each
 * panel in a table and works out the edges of icon and text from their positions and widths; the
 * other changes the text of an open panel and expects the icon to follow. Both step the driver
 * before measuring, so positions are read only after frames have run.
 */
#include <string>

#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "merge/CurrencyAmount.h"
#include "merge/MergePanels.h"
#include "merge/RewardFixture.h"

namespace gb::test {
namespace {

using RewardCurrencyTest = RewardFixture;

// Every amount a reward panel shows carries the art of the currency it pays or costs just before its text,
// on the same line, the pair centred where the amount was placed.
TEST_F(RewardCurrencyTest, EveryAmountShowsItsCurrencyJustBeforeIt) {
    struct Case {
        void (*open)();
        const char* amount;  // under Canvas/Common
        const char* currency;
        // Middle of icon and text taken together, not of the text alone.
        float centreX;
    };
    // Panels showing two amounts place them left and right of the middle, and a single amount sits
    // at 0. A panel listed twice is opened anew for its second amount.
    const Case cases[] = {
        {MergePanels::openGetCoin, "TafangGetCoin/Window/Coin", "Coin", -190},
        {MergePanels::openGetCoin, "TafangGetCoin/Window/MovieCoin", "Coin", 190},
        {MergePanels::openSpeed, "TafangSpeed/Window/Diamond/Text", "Diamond", 0},
        {MergePanels::openGetDiamond, "TafangGetDiamond/Window/Coin", "Diamond", 0},
        {MergePanels::openOffline, "TafangOffline/Window/OfflineReward", "Coin", -190},
        {MergePanels::openOffline, "TafangOffline/Window/MovieReward", "Coin", 190},
        {MergePanels::openLevelUp, "TafangLevelUp/Window/Rewards/CoinReward", "Coin", -190},
        {MergePanels::openLevelUp, "TafangLevelUp/Window/Rewards/DiamondReward", "Diamond", 210},
    };
    loadWithAds();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        c.open();
        driver->step(2);
        GameObject* amountObject = engine->scenes().find(panelPath(c.amount));
        // The icon is a sibling of the amount, named after it with Icon added.
        GameObject* iconObject = engine->scenes().find(panelPath(c.amount) + "Icon");
        ASSERT_NE(amountObject, nullptr);
        ASSERT_NE(iconObject, nullptr);
        const Text& amount = *amountObject->getComponent<Text>();
        ASSERT_FALSE(amount.text().empty());
        const Image& icon = *iconObject->getComponent<Image>();
        EXPECT_EQ(icon.sprite(), engine->resources().sprite("Atals/Money", c.currency));
        // Without this, a sprite missing on both sides would pass the comparison above as null
        // equal to null.
        EXPECT_NE(icon.sprite(), nullptr);

        const Vec2 textAt = amount.rectTransform()->anchoredPosition();
        const Vec2 iconAt = icon.rectTransform()->anchoredPosition();
        // Edges are taken as half a width either side of the position. For example, a 40 wide
        // icon, a gap of 10 and a 100 wide text centred on -190 span -265 to -115, with the icon
        // at -245 and the text at -165.
        const float iconRight = iconAt.x + icon.rectTransform()->sizeDelta().x / 2;
        // Uses the width the characters need, not that of the text's box, which may be wider and
        // would hide a wrong gap.
        const float textLeft = textAt.x - amount.preferredWidth() / 2;
        EXPECT_NEAR(textLeft - iconRight, CurrencyAmount::kGap, 0.01f) << "the icon just before the text";
        EXPECT_FLOAT_EQ(iconAt.y, textAt.y);
        const float left = iconAt.x - icon.rectTransform()->sizeDelta().x / 2;
        const float right = textAt.x + amount.preferredWidth() / 2;
        EXPECT_NEAR((left + right) / 2, c.centreX, 0.01f) << "the pair centred where the amount was placed";
        panels().closeAll();
        driver->step();
    }
}

// A longer amount moves its icon further out, so a grown text never runs over the icon.
TEST_F(RewardCurrencyTest, TheIconMovesAsTheAmountGrows) {
    loadWithAds();
    MergePanels::openGetCoin();
    driver->step(2);
    Text& amount = *engine->scenes().find(panelPath("TafangGetCoin/Window/Coin"))->getComponent<Text>();
    const RectTransform& icon = *engine->scenes().find(panelPath("TafangGetCoin/Window/CoinIcon"))->rectTransform();
    struct Case {
        const char* text;
    };
    // Ends on the text it began with, so the icon must also move back in when the amount shrinks.
    const Case cases[] = {{"X5"}, {"X1.25M"}, {"X999.9千"}, {"X5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        amount.setText(c.text);
        // The icon is moved during a frame, not by setText itself, so measuring before this step
        // would find the old place.
        driver->step();
        const float textLeft = amount.rectTransform()->anchoredPosition().x - amount.preferredWidth() / 2;
        EXPECT_NEAR(textLeft - (icon.anchoredPosition().x + icon.sizeDelta().x / 2), CurrencyAmount::kGap, 0.01f);
    }
}

}  // namespace
}  // namespace gb::test

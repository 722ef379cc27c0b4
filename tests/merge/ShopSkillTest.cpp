/*
 * Buys skills in the shop's second tab and checks price, level, diamonds, the stored record and
 * the skill's effect. A skill's price and level are stored together as "price_level", for example
 * "16_3". Starting values go into the store before the scene loads. The last test grants skills
 * directly through SetALLSkill, without the shop.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "merge/RewardFixture.h"
#include "merge/Skill.h"
#include "merge/TafangShop.h"

namespace gb::test {
namespace {

class ShopSkillTest : public RewardFixture {
protected:
    // Opens the shop with the bottom bar's button and shows the skill tab.
    void openSkills() {
        ASSERT_TRUE(driver->tapObject("Canvas/BottomBar/Shop"));
        ASSERT_TRUE(tapPanel("TafangShop/Window/OtherButton"));
    }
    static std::string row(int skillID) {
        return "TafangShop/Window/Other/Content/OtherItem" + std::to_string(skillID);
    }
    // Scrolls the skill list so the row is in view (rows are 200 high with 16 between them).
    void scrollTo(int skillID) {
        RectTransform& content = *panels().get<TafangShop>()->OtherItemParent;
        // A row takes 216 units with its gap. Skill 6 scrolls to 1296 - 500 = 796, skills 0 to 2
        // stay at the top, and skill 10 is held at 1060.
        content.setAnchoredPosition({0, std::clamp(216.0f * static_cast<float>(skillID) - 500, 0.0f, 1060.0f)});
        driver->step();
    }
    GameObject* object(const std::string& path) { return engine->scenes().activeScene().find(panelPath(path)); }
    // A removed row may still be found for a while, so one marked as destroyed counts as not
    // listed.
    bool listed(int skillID) {
        GameObject* found = object(row(skillID));
        return found && !found->isDestroyed();
    }
};

TEST_F(ShopSkillTest, EachPurchaseDoublesThePriceAndRaisesTheLevelByOne) {
    struct Case {
        int creatCarID;
        const char* diamonds;
        std::vector<std::string> prices;  // before each purchase
        const char* left;
    };
    // The first price depends on creatCarID: 2 for car 1 and 8 for car 3. 14 diamonds pay exactly
    // 2 + 4 + 8, and 100 - 8 - 16 - 32 leaves 44.
    const Case cases[] = {
        {1, "14", {"2", "4", "8"}, "0"},
        {3, "8", {"8"}, "0"},
        {3, "100", {"8", "16", "32"}, "44"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.creatCarID);
        startFresh();
        store().setInt(UserInfo::CREATCARID, c.creatCarID);
        store().setString(UserInfo::MYDIAMOND, c.diamonds);
        loadWithAds();
        openSkills();
        for (size_t i = 0; i < c.prices.size(); ++i) {
            EXPECT_EQ(panelText(row(2) + "/Buy/Text"), "X" + c.prices[i]);
            EXPECT_EQ(panelText(row(2) + "/LV"), "LV " + std::to_string(i));
            ASSERT_TRUE(tapPanel(row(2) + "/Buy"));
        }
        // The price after the last purchase is twice the last one paid, so 8 leads to 16 and the
        // record reads "16_3".
        const std::string next = (ComputeStringInt(c.prices.back()) * ComputeStringInt(2)).ToString();
        EXPECT_EQ(manager().diamond(), c.left);
        EXPECT_EQ(panelText(row(2) + "/Buy/Text"), "X" + next);
        EXPECT_EQ(panelText(row(2) + "/LV"), "LV " + std::to_string(c.prices.size()));
        EXPECT_EQ(store().getString(UserInfo::NeedSkillDiamondKey(2)), next + "_" + std::to_string(c.prices.size()));
        // Each purchase of skill 2 adds 0.1. The sum is a float, hence the tolerance.
        EXPECT_NEAR(DataInst<UserInfo>::Inst().addExpPersent(), 0.1 * static_cast<double>(c.prices.size()), 1e-5);
    }
}

TEST_F(ShopSkillTest, TooFewDiamondsShowATipAndChangeNothing) {
    store().setString(UserInfo::MYDIAMOND, "1");
    loadWithAds();
    openSkills();
    EXPECT_EQ(object(row(3) + "/Buy/Text")->getComponent<Text>()->color(), Color::red());
    ASSERT_TRUE(tapPanel(row(3) + "/Buy"));
    EXPECT_EQ(tipText(), "没有足够的钻石");
    EXPECT_EQ(manager().diamond(), "1");
    // The record stays unwritten, so a refused purchase raises neither price nor level.
    EXPECT_EQ(store().getString(UserInfo::NeedSkillDiamondKey(3)), "");
    EXPECT_FLOAT_EQ(DataInst<UserInfo>::Inst().addMoneyPersent(), 0);
}

TEST_F(ShopSkillTest, ASkillAtItsLimitIsNotListedAndItsLastPurchaseRemovesTheRow) {
    struct Case {
        const char* name;
        int skillID;
        std::function<void(StoredSettings&)> nearLimit;
    };
    // Each value is a single purchase short of its limit, so the skill is still listed at first
    // and gone after one buy.
    const Case cases[] = {
        {"crit chance 99", 6, [](StoredSettings& s) { s.setInt(UserInfo::CRITPERSENT, 99); }},
        {"sale 0.49", 9, [](StoredSettings& s) { s.setFloat(UserInfo::ADDSALE, 0.49f); }},
        {"recover 0.75", 8, [](StoredSettings& s) { s.setFloat(UserInfo::ADDRECOVER, 0.75f); }},
        {"fire rate 0.99", 10, [](StoredSettings& s) { s.setFloat(UserInfo::ADDSHOOTSPEED, 0.99f); }},
        {"14 slots", 0, [](StoredSettings& s) { s.setInt(UserInfo::DOORCOUNT, 14); }},
        {"9 on the strip", 1, [](StoredSettings& s) { s.setInt(UserInfo::WARCARCOUNT, 9); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startFresh();
        store().setString(UserInfo::MYDIAMOND, "1000");
        c.nearLimit(store());
        loadWithAds();
        Skill& skill = DataInst<Skill>::Inst();
        EXPECT_FALSE(skill.isSkillMax(c.skillID));
        openSkills();
        ASSERT_TRUE(listed(c.skillID));
        // Lower rows start outside the view, where a tap would miss their button.
        scrollTo(c.skillID);
        ASSERT_TRUE(tapPanel(row(c.skillID) + "/Buy"));
        EXPECT_TRUE(skill.isSkillMax(c.skillID));
        EXPECT_FALSE(listed(c.skillID));

        // Opening the shop again builds the list from the stored values, which must leave the
        // skill out as well. Only log lines written from here on are searched.
        panels().close<TafangShop>();
        driver->step();
        const size_t lines = log.lines().size();
        openSkills();
        EXPECT_FALSE(logged("button is missing", lines));
        for (const auto& child : panels().get<TafangShop>()->OtherItemParent->gameObject().children()) {
            if (!child->isDestroyed()) {
                EXPECT_NE(child->name(), "OtherItem" + std::to_string(c.skillID)) << "listed again";
            }
        }
    }
}

TEST_F(ShopSkillTest, GrantingTheSlotAndStripSkillsRaisesTheirLimits) {
    loadWithAds();
    Skill& skill = DataInst<Skill>::Inst();
    skill.SetALLSkill(0);
    EXPECT_EQ(manager().doors.size(), 5u);
    EXPECT_EQ(store().getInt(UserInfo::DOORCOUNT), 5);
    skill.SetALLSkill(1);
    EXPECT_EQ(manager().maxWarCarCount, 5);
    EXPECT_EQ(store().getInt(UserInfo::WARCARCOUNT), 5);
    EXPECT_EQ(driver->text("Canvas/WarCarCount/Text"), "0/5");
    // A free grant keeps the price and raises the level.
    EXPECT_EQ(store().getString(UserInfo::NeedSkillDiamondKey(0)), "2_1");

    // Changes only the stored count while the scene keeps its 5 slots. The grant must respect that
    // count and add no slot.
    store().setInt(UserInfo::DOORCOUNT, 15);
    skill.SetALLSkill(0);
    EXPECT_EQ(manager().doors.size(), 5u) << "no slot beyond the limit";
    EXPECT_EQ(store().getString(UserInfo::NeedSkillDiamondKey(0)), "2_2") << "the level still rises";
}

}  // namespace
}  // namespace gb::test

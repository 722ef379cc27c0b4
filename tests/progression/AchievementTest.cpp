/*
 * Drives the achievement window through the menu: counters are raised in the user data, items are
 * tapped, and coins, labels, colours and order are read back. Tests change a counter while the
 * window is closed and open it afterwards, so the lists are checked as they are built from the new
 * counts. Coins are paid into the shared user data, which outlives the window, so balances add up
 * over several openings within a test.
 */
#include "core/LanguageSwitch.h"
#include "progression/Achievement.h"
#include "progression/ProgressionArt.h"
#include "progression/StoreFixture.h"
#include "road/RoadUi.h"

namespace gb::test {
namespace {

class AchievementTest : public StoreFixture {
protected:
    // Both tables are asserted here so that a failed load ends the test before an item is looked
    // up.
    void SetUp() override {
        StoreFixture::SetUp();
        openMenu();
        ASSERT_TRUE(GetConfig::GetInst().GetAchievement());
        ASSERT_TRUE(GetConfig::GetInst().GetAchievementDay());
    }
    // Opens the window and the list of the entry ("Achievements" or "Daily").
    Achievement& openList(const std::string& entry) {
        // The window gets 30 steps to come in before its entry is tapped. The returned reference
        // belongs to this window and must not be used after closeWindow().
        MainUIManager::inst()->ClickCreateWindow("Achievement");
        driver->step(30);
        EXPECT_TRUE(driver->tapObject("Canvas/Achievement/Panel/" + entry));
        driver->step();
        return *engine->scenes().activeScene().find("Canvas/Achievement/Panel/" + entry)->getComponent<Achievement>();
    }
    GameObject* content(const std::string& entry) {
        return engine->scenes().activeScene().find("Canvas/Achievement/Panel/Lists/" + entry + "List/Content");
    }
    // The id is the record number, which names the item wherever sorting has put it. The label
    // must exist, as the result is dereferenced.
    std::string state(const std::string& entry, int id) {
        return *driver->text("Canvas/Achievement/Panel/Lists/" + entry + "List/Content/Item" + std::to_string(id) +
                             "/State/Label");
    }
    void closeWindow() {
        // Destroyed directly, without the window's own controls. The step follows so that the next
        // opening does not meet the old window under the same path.
        GameObject::destroy(engine->scenes().activeScene().find("Canvas/Achievement"));
        driver->step();
    }
};

// Record 0 of the achievements: one match for 100 coins.
TEST_F(AchievementTest, AnAchievementIsClaimedOnce) {
    user().setMyCoin(0);
    openList("Achievements");
    EXPECT_EQ(state("Achievements", 0), "0/1");
    closeWindow();

    user().UpdateEventCounter(UserInfo::EventCounter::MATCH, 1);
    Achievement& list = openList("Achievements");
    EXPECT_EQ(content("Achievements")->child(0)->name(), "Item0");
    EXPECT_TRUE(list.gameObject().child(0)->activeSelf()) << "red dot";
    ASSERT_TRUE(driver->tapObject("Canvas/Achievement/Panel/Lists/AchievementsList/Content/Item0"));
    // Pressed again: nothing more.
    driver->tapObject("Canvas/Achievement/Panel/Lists/AchievementsList/Content/Item0");
    // Calls the handler itself, past the button, so the rule of one claim has to hold in the
    // handler too. Three attempts in all still leave 100 coins.
    list.OnClickAchievlButton(0, *content("Achievements")->child(0));
    EXPECT_EQ(user().myCoin(), 100);
    closeWindow();

    openList("Achievements");
    // The claimed item follows the items in progress (Item1: five matches).
    GameObject* items = content("Achievements");
    EXPECT_LT(items->findChild("Item1")->siblingIndex(), items->findChild("Item0")->siblingIndex());
    EXPECT_EQ(state("Achievements", 1), "1/5");
    EXPECT_FALSE(items->findChild("Item0")->getComponent<Button>()->interactable());
}

// Record 0 of the daily table: three matches a day for 200 coins.
TEST_F(AchievementTest, ADailyObjectiveIsClaimedOnceADayFromItsOwnTable) {
    // Three matches also complete record 0 of the achievements, worth 100 coins. A balance of
    // exactly 200 therefore shows that the daily reward, and only that one, was paid.
    user().setMyCoin(0);
    user().UpdateEventCounter(UserInfo::EventCounter::MATCH, 3);
    Achievement& list = openList("Daily");
    ASSERT_TRUE(driver->tapObject("Canvas/Achievement/Panel/Lists/DailyList/Content/Item0"));
    list.OnClickAchievlButton(0, *content("Daily")->child(0));
    EXPECT_EQ(user().myCoin(), 200);
    closeWindow();

    // 86400 seconds is one day, so the clock stands at the same hour of the next date.
    clock->advance(86400);
    openList("Daily");
    EXPECT_EQ(state("Daily", 0), "0/3") << "a new day starts the count again";
    closeWindow();
    user().UpdateEventCounter(UserInfo::EventCounter::MATCH, 3);
    openList("Daily");
    ASSERT_TRUE(driver->tapObject("Canvas/Achievement/Panel/Lists/DailyList/Content/Item0"));
    // 200 coins from the first day and 200 from the second: the new day allows a new claim and
    // keeps the old reward.
    EXPECT_EQ(user().myCoin(), 400);
}

TEST_F(AchievementTest, TheTabOfTheShownListIsMarked) {
    struct Case {
        const char* tapped;
        const char* other;
    };
    // Both lists take a turn, so a colour fixed to one tab would fail one of the cases.
    const Case cases[] = {{"Daily", "Achievements"}, {"Achievements", "Daily"}};
    for (const Case& c : cases) {
        openList(c.tapped);
        auto caption = [this](const char* tab) {
            return engine->scenes()
                .activeScene()
                .find(std::string("Canvas/Achievement/Panel/") + tab + "/Text")
                ->getComponent<Text>()
                ->color();
        };
        EXPECT_EQ(caption(c.tapped), RoadUi::kAccent) << c.tapped;
        EXPECT_NE(caption(c.other), RoadUi::kAccent) << c.tapped;
        closeWindow();
    }
}

TEST_F(AchievementTest, RedDotShowsWhenAnyItemIsClaimable) {
    MainUIManager::inst()->ClickCreateWindow("Achievement");
    driver->step(2);
    // The dot is child 0 of the entry and is read without opening the list, so it has to be right
    // as soon as the window is up.
    GameObject* entry = engine->scenes().activeScene().find("Canvas/Achievement/Panel/Achievements");
    EXPECT_FALSE(entry->child(0)->activeSelf());
    closeWindow();
    user().UpdateEventCounter(UserInfo::EventCounter::COIN, 1000);  // record 5, after records in progress
    MainUIManager::inst()->ClickCreateWindow("Achievement");
    driver->step(2);
    // Looked up again because the earlier pointer went with the closed window.
    entry = engine->scenes().activeScene().find("Canvas/Achievement/Panel/Achievements");
    EXPECT_TRUE(entry->child(0)->activeSelf());
}

// Records 1 (five matches, coins) and 3 (fifty matches, diamonds) of the achievements.
TEST_F(AchievementTest, ItemsShowTheirRewardCurrencyAndTheirProgress) {
    ASSERT_TRUE(LanguageSwitch::ChangeLanguage("ENGLISH"));
    user().UpdateEventCounter(UserInfo::EventCounter::MATCH, 2);
    openList("Achievements");
    // Items are found by name, but their parts by position: child 0 holds the reward with its icon
    // second, child 2 holds the progress bar. Reordering the item's children breaks these lookups.
    auto item = [this](int id) { return content("Achievements")->findChild("Item" + std::to_string(id)); };
    auto icon = [&](int id) { return item(id)->child(0)->child(1)->getComponent<Image>()->sprite(); };
    auto reached = [&](int id) { return item(id)->child(2)->child(0)->getComponent<Image>()->fillAmount(); };
    EXPECT_EQ(icon(1), ProgressionArt::MoneySprite(false));
    EXPECT_EQ(icon(3), ProgressionArt::MoneySprite(true));
    // Two of five matches give 2 / 5 = 0.4. Record 0 needs one match and has two, and its bar
    // stops at 1.
    EXPECT_FLOAT_EQ(reached(1), 0.4f);
    EXPECT_FLOAT_EQ(reached(0), 1.0f) << "reached and claimable";
    EXPECT_EQ(driver->text("Canvas/Achievement/Panel/Lists/AchievementsList/Content/Item0/Reward/Description"),
              "Win 1 level");
    EXPECT_EQ(driver->text("Canvas/Achievement/Panel/Lists/AchievementsList/Content/Item1/Reward/Description"),
              "Win 5 levels");
}

}  // namespace
}  // namespace gb::test

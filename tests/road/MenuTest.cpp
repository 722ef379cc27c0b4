/*
 * Walks through the road menu as a player would: choosing chapters and levels, opening and closing
 * windows, swapping the upgrade panel, scrolling the level map and pressing Escape. The tests
 * prepare the stored profile, open the menu, act through the driver or call MainUIManager
 * directly, and then check the active scene, the window registry, texts and anchored positions. A
 * battle can start only after registerBattle() has made its scene known, so tests that expect one
 * call it before openMenu(). Steps of 30 or 60 frames let the slide animations finish before
 * positions are read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "RoadMenuFixture.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "road/CarSceneManager.h"
#include "road/LevelItem.h"

namespace gb {
namespace {

using test::RoadMenuFixture;

class MenuTest : public RoadMenuFixture {
protected:
    // Null is possible here, so a test has to check the result before reading its ID.
    const SceneConfig* chosenLevel() { return GameInst<LoadingManager>::Inst()->sceneConfig(); }
    Vec2 anchored(const char* path) { return engine->scenes().find(path)->rectTransform()->anchoredPosition(); }
};

TEST_F(MenuTest, ChapterAndLevelPickTheSceneConfigurationWithoutSpendingALife) {
    struct Case {
        int chapter, level, id;
    };
    // Chapters hold five levels, so the ID is (chapter - 1) * 5 + level: chapter 2, level 3 gives
    // 5 + 3 = 8, and chapter 6, level 5 gives 30, the last one.
    const Case cases[] = {{1, 1, 1}, {1, 5, 5}, {2, 3, 8}, {6, 5, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "chapter " << c.chapter << ", level " << c.level);
        startEngine(StoredSettings::inMemory());
        registerBattle();
        ASSERT_TRUE(openMenu());
        playByTaps(c.chapter, c.level);
        EXPECT_EQ(activeScene(), MainUIManager::kBattleScene);
        ASSERT_NE(chosenLevel(), nullptr);
        EXPECT_EQ(chosenLevel()->ID, c.id);
        EXPECT_EQ(InitScript::Lifes(), 5);
    }
}

TEST_F(MenuTest, LevelSectionLabelsTheChapterAndClampsItToTheTable) {
    ASSERT_TRUE(openMenu());
    MainUIManager& menu = *MainUIManager::inst();
    ASSERT_TRUE(driver->tapObject("Canvas/Play/Start"));
    ASSERT_TRUE(driver->tapObject("Canvas/MapSection/Chapters/Chapter2"));
    EXPECT_EQ(driver->text("Canvas/Section/Level1/Text"), "Level 6");
    EXPECT_EQ(driver->text("Canvas/Section/Level5/Text"), "Level 10");
    // Chapters run from 1 to 6; a number outside is moved to the nearer end, 9 to 6 and 0 to 1.
    menu.sectionOpen(9);
    EXPECT_EQ(menu.chapterCount(), 6);
    menu.sectionOpen(0);
    EXPECT_EQ(menu.chapterCount(), 1);
}

TEST_F(MenuTest, WithoutLivesTheLifeStoreOpensAndNoBattleStarts) {
    registerBattle();
    storeLives(0, 5);
    ASSERT_TRUE(openMenu());
    playByTaps(1, 1);
    // The second way into a battle, after the level taps; neither may start one or push the count
    // below 0.
    ASSERT_TRUE(driver->tapObject("Canvas/Play/Finity"));
    driver->step(2);
    EXPECT_EQ(activeScene(), MainUIManager::kMenuScene);
    EXPECT_TRUE(registry().IsOpen("Store"));
    EXPECT_EQ(store().getInt(UserInfo::Lifes), 0);
}

TEST_F(MenuTest, WithoutTheBattleSceneTheMenuStaysAndKeepsTheLife) {
    // registerBattle() is left out on purpose: the missing scene must cost no life, and it shows
    // both as a tip for the player and as a logged error.
    ASSERT_TRUE(openMenu());
    playByTaps(1, 1);
    EXPECT_EQ(activeScene(), MainUIManager::kMenuScene);
    EXPECT_EQ(InitScript::Lifes(), 5);
    EXPECT_EQ(driver->text("Canvas/Tip"), "The battle is coming soon");
    EXPECT_FALSE(log.errors().empty());
}

TEST_F(MenuTest, ALevelWithoutAConfigurationRowDoesNotStart) {
    const std::filesystem::path dir = tempPath("resources");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "Configs");
    // The table leaves out ID 3. The stream is a temporary, so the file is flushed and closed at
    // the end of this statement, before the engine starts on the folder.
    std::ofstream(dir / "Configs" / "scenes.json") << R"({"scenes": [)"
                                                   << R"({"ID": 1}, {"ID": 2}, {"ID": 4}, {"ID": 5}, {"ID": 6}]})";
    startEngine(StoredSettings::inMemory(), kNow, dir);
    registerBattle();
    ASSERT_TRUE(openMenu());
    playByTaps(1, 3);
    EXPECT_EQ(activeScene(), MainUIManager::kMenuScene);
    EXPECT_EQ(InitScript::Lifes(), 5);
    EXPECT_EQ(driver->text("Canvas/Tip"), "Level 3 is not ready");
    // The refusal leaves the map open, so another level can be tapped straight away, and level 4,
    // which has a row, starts.
    ASSERT_TRUE(engine->scenes().find("Canvas/MapSection")->activeInHierarchy());
    ASSERT_TRUE(driver->tapObject("Canvas/Section/Level4"));
    driver->step(2);
    EXPECT_EQ(activeScene(), MainUIManager::kBattleScene);
    std::filesystem::remove_all(dir);
}

TEST_F(MenuTest, CountersFollowTheProfile) {
    ASSERT_TRUE(openMenu());
    EXPECT_EQ(driver->text("Canvas/Top/Coin"), "500");
    EXPECT_EQ(driver->text("Canvas/Top/Diamond"), "10");
    UserInfo& user = DataInst<UserInfo>::Inst();
    ASSERT_TRUE(user.SpendCoin(120));
    user.setMyDiamond(42);
    // No frame is stepped between the change and the check: the labels have to follow within the
    // call that changes the value (500 - 120 = 380).
    EXPECT_EQ(driver->text("Canvas/Top/Coin"), "380");
    EXPECT_EQ(driver->text("Canvas/Top/Diamond"), "42");
    InitScript::setLifes(2);
    EXPECT_EQ(driver->text("Canvas/Lives/Bar/Count"), "2/5");
}

TEST_F(MenuTest, UpgradeSwapIgnoresASecondTapWhileItRuns) {
    ASSERT_TRUE(openMenu());
    MainUIManager& menu = *MainUIManager::inst();
    EXPECT_EQ(anchored("Canvas/Play"), Vec2(0, 0));
    EXPECT_EQ(anchored("Canvas/Upgrade"), Vec2(0, -700));
    ASSERT_TRUE(driver->tapObject("Canvas/Play/Upgrade"));
    menu.ClickUpgrade();  // the swap is running: nothing happens
    driver->step(60);
    EXPECT_EQ(anchored("Canvas/Play"), Vec2(0, -1000));
    EXPECT_EQ(anchored("Canvas/Upgrade"), Vec2(0, 0));
    // isOpenUpgrade() is false while the panel is shown and true while it is away and can be
    // opened.
    EXPECT_FALSE(menu.isOpenUpgrade());

    ASSERT_TRUE(driver->tapObject("Canvas/Upgrade/Close"));
    driver->step(60);
    EXPECT_EQ(anchored("Canvas/Play"), Vec2(0, 0));
    // The panel first waits at -700 but goes back to -1000 after a close, so the two resting
    // places differ.
    EXPECT_EQ(anchored("Canvas/Upgrade"), Vec2(0, -1000));
    EXPECT_TRUE(menu.isOpenUpgrade());
}

TEST_F(MenuTest, EveryMenuWindowOpensAndClosesWithItsButtons) {
    ASSERT_TRUE(openMenu());
    // Each row holds the button to tap, the window it opens and the close button inside that
    // window. Store is reached by two buttons, and SignIn is listed twice for its two ways to
    // close.
    const char* buttons[][3] = {{"Canvas/Play/Store", "Store", "Panel/Close"},
                                {"Canvas/Play/SignIn", "SignIn", "Panel/Close"},
                                {"Canvas/Play/SignIn", "SignIn", "Panel/CornerClose"},
                                {"Canvas/Play/Achievement", "Achievement", "Panel/Close"},
                                {"Canvas/Play/ChangeCar", "ChangeCar", "Panel/Close"},
                                {"Canvas/Top/Setting", "Setting", "Panel/Close"},
                                {"Canvas/Lives/Add", "Store", "Panel/Close"}};
    for (const auto& [button, window, close] : buttons) {
        SCOPED_TRACE(std::string(button) + " " + close);
        ASSERT_TRUE(driver->tapObject(button));
        driver->step(30);
        ASSERT_TRUE(registry().IsOpen(window));
        EXPECT_EQ(anchored((std::string("Canvas/") + window).c_str()), Vec2(0, 0));
        ASSERT_TRUE(driver->tapObject(std::string("Canvas/") + window + "/" + close));
        driver->step(30);
        EXPECT_EQ(registry().GetOpenWin(window), nullptr);
    }
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(MenuTest, HomeButtonLoadsTheStartSceneWhenThereIsOne) {
    ASSERT_TRUE(openMenu());
    ASSERT_TRUE(driver->tapObject("Canvas/Top/Home"));
    // With no home scene registered the tap must leave the menu running; the same tap works once
    // the scene exists.
    driver->step();
    EXPECT_EQ(activeScene(), MainUIManager::kMenuScene);
    engine->scenes().registerScene(MainUIManager::kHomeScene, [](Scene& scene) { scene.createObject("Home"); });
    ASSERT_TRUE(driver->tapObject("Canvas/Top/Home"));
    driver->step();
    EXPECT_EQ(activeScene(), MainUIManager::kHomeScene);
}

TEST_F(MenuTest, NameBadgeShowsOnlyWithALeaderboardRow) {
    ASSERT_TRUE(openMenu());
    EXPECT_FALSE(engine->scenes().find("Canvas/Name")->activeSelf());
    store().setString(UserInfo::OBJECTID, "row1");
    DataInst<UserInfo>::Inst().setUserName("Racer");
    // The badge is refreshed by this call, after both the row id and the name are in place.
    MainUIManager::inst()->SetTopUI();
    EXPECT_EQ(driver->text("Canvas/Name/Text"), "Racer");
}

TEST_F(MenuTest, LevelMapMarksTheActiveLevelAndCentresOnIt) {
    ASSERT_TRUE(openMenu());
    ASSERT_TRUE(driver->tapObject("Canvas/Play/Start"));
    driver->step(2);
    auto item = [&](const char* id) { return engine->scenes().find(std::string("Canvas/MapSection/Map/") + id); };
    EXPECT_TRUE(item("1")->getComponent<LevelItem>()->isActiveLevel());
    EXPECT_EQ(item("1")->getComponent<Image>()->color(), Color::yellow());
    EXPECT_TRUE(item("2")->getComponent<LevelItem>()->lockLevel());
    EXPECT_TRUE(item("2")->find("Lock")->activeSelf());
    EXPECT_EQ(anchored("Canvas/MapSection/Map"), Vec2(0, 200)) << "centred on the level's row, never sideways";
    const auto screen = engine->scenes().find("Canvas/MapSection")->rectTransform()->worldCorners();
    for (const char* id : {"1", "2", "3", "4", "5", "10", "30"}) {
        SCOPED_TRACE(id);
        // The corners start at the lower left and run clockwise, so [0] gives the left and bottom
        // edges, [1] the top and [2] the right.
        const auto corners = item(id)->rectTransform()->worldCorners();
        EXPECT_GE(corners[0].x, screen[0].x) << "the whole row fits the screen's width";
        EXPECT_LE(corners[2].x, screen[2].x);
    }
    // The first row above the info panel, the last one in reach below the chapter tabs.
    const float infoTop = engine->scenes().find("Canvas/MapSection/Info")->rectTransform()->worldCorners()[1].y;
    const float tabsBottom = engine->scenes().find("Canvas/MapSection/Chapters")->rectTransform()->worldCorners()[0].y;
    EXPECT_GT(item("1")->rectTransform()->worldCorners()[0].y, infoTop);
    // Four drags of 500 at a fixed x. Starting between the columns keeps the press off a level
    // button.
    for (int i = 0; i < 4; ++i) driver->drag({120, 300}, {120, 800});  // between two columns of levels
    EXPECT_LT(item("30")->rectTransform()->worldCorners()[1].y, tabsBottom) << "dragged down to the last chapter";
    EXPECT_EQ(anchored("Canvas/MapSection/Map").x, 0) << "a drag never moves the map sideways";

    const Vec2 third = item("3")->transform().position();
    // The click is invoked directly because the drags may have moved level 3 out of the driver's
    // reach. Its position was read after them, so it can be compared with the arrow's.
    item("3")->getComponent<Button>()->onClick().invoke(*item("3")->getComponent<Button>(), "onClick");
    EXPECT_EQ(item("3")->getComponent<Image>()->color(), CarSceneManager::kSelectedColor);
    EXPECT_EQ(engine->scenes().find("Canvas/MapSection/Map/Arrow")->transform().position(), third);
    EXPECT_TRUE(engine->scenes().find("Canvas/MapSection/Info/Earn")->activeSelf());
}

// The map opens a chapter once its last level is won: from the stored active level, or, for a profile that won
// it before the active level was raised, from that level's third star.
TEST_F(MenuTest, LevelMapOpensTheChapterAfterAWonLastLevel) {
    struct Case {
        const char* profile;
        int storedActive;
        std::vector<int> wonLevels;  // third star stored
        const char* active;
        const char* locked;
    };
    // ACTIVECHAPTER holds a level number, not a chapter: 6 is the first level of chapter 2. A
    // third star counts only on a chapter's last level, so stars on 3, 5 and 10 make 11 active,
    // while one on 4 changes nothing. A stored 99 is held to the last level, 30.
    const Case cases[] = {
        {"new", 1, {}, "1", "2"},
        {"chapter 1 opened by a win", 6, {5}, "6", "7"},
        {"older profile that won level 10", 1, {3, 5, 10}, "11", "12"},
        {"a won middle level opens nothing", 1, {4}, "1", "2"},
        {"stored past the table", 99, {}, "30", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        startEngine(StoredSettings::inMemory());
        // Without this flag the first start would write ACTIVECHAPTER back to 1 and undo the next
        // line.
        store().setInt(UserInfo::Lauched, 1);  // past the first start, which writes the defaults
        store().setInt(UserInfo::ACTIVECHAPTER, c.storedActive);
        for (int level : c.wonLevels) store().setInt(UserInfo::StarKey(level, 3), 1);
        ASSERT_TRUE(openMenu());
        ASSERT_TRUE(driver->tapObject("Canvas/Play/Start"));
        driver->step(2);
        auto item = [&](const char* id) {
            return engine->scenes().find(std::string("Canvas/MapSection/Map/") + id)->getComponent<LevelItem>();
        };
        EXPECT_TRUE(item(c.active)->isActiveLevel());
        // Level 1 is named only in the last case, where it must be open; the other cases name the
        // level after the active one, which must be locked.
        EXPECT_EQ(item(c.locked)->lockLevel(), std::string(c.locked) != "1");
    }
}

TEST_F(MenuTest, EscapeClosesTheTopmostWindowOnly) {
    ASSERT_TRUE(openMenu());
    MainUIManager& menu = *MainUIManager::inst();
    auto escape = [this] {
        driver->pressKey(Key::Escape);
        driver->step(30);
    };
    // Nothing open: the upgrade panel waits below the screen and keeps its place; the key stays unused.
    engine->input().keyDown(Key::Escape);
    driver->step();
    ASSERT_EQ(engine->input().typed().size(), 1u);
    EXPECT_EQ(engine->input().typed()[0].key, Key::Escape);
    EXPECT_TRUE(menu.isOpenUpgrade());

    // The tip over the store closes first, then the store.
    menu.ClickStore(0);
    driver->step(30);
    ASSERT_TRUE(menu.ClickCreateWindow("NoDiamondTip"));
    driver->step(30);
    escape();
    EXPECT_EQ(registry().GetOpenWin("NoDiamondTip"), nullptr);
    EXPECT_TRUE(registry().IsOpen("Store"));
    EXPECT_TRUE(engine->input().typed().empty()) << "a window took the key";
    escape();
    EXPECT_EQ(registry().GetOpenWin("Store"), nullptr);

    // The upgrade panel once it is shown.
    ASSERT_TRUE(driver->tapObject("Canvas/Play/Upgrade"));
    driver->step(60);
    escape();
    // Together with the 30 frames inside escape() this makes 60, the time the swap is given in the
    // other tests.
    driver->step(30);
    EXPECT_EQ(anchored("Canvas/Upgrade"), Vec2(0, -1000));
    EXPECT_EQ(anchored("Canvas/Play"), Vec2(0, 0));
}

}  // namespace
}  // namespace gb

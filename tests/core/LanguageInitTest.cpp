/*
 * Exercises the language chooser of the first start: when it opens, what a tap on a language
 * button stores and changes, what it draws, and how it behaves over a broken table and over the
 * menu below. The tests load the menu with no stored language and then open the chooser on that
 * scene's Canvas themselves, since the fixture's scene doesn't contain one. Taps go through the
 * headless driver by object path, and the results are read back from the stored settings, the menu
 * labels and the scene tree.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "LanguageFixture.h"
#include "core/LanguageInit.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Resources.h"

namespace gb {
namespace {

class LanguageInitTest : public test::LanguageFixture {
protected:
    static constexpr const char* kWindow = "Canvas/LanguageInit";

    // Null means that no chooser was opened. The menu has to be loaded first, because the chooser
    // is attached to that scene's Canvas.
    LanguageInit* openChooser() { return LanguageInit::OpenOnFirstStart(engine().scenes().find("Canvas")); }
    bool chooserShown() { return engine().scenes().find(kWindow) != nullptr; }
};

TEST_F(LanguageInitTest, TheChooserOpensOnlyAtTheFirstStartOfAMultiLanguageBuild) {
    struct Case {
        LanguageType build;
        int lauched;
        bool shown;
    };
    const Case cases[] = {{LanguageType::MULTI, 0, true},
                          {LanguageType::MULTI, 1, false},
                          {LanguageType::CHINESE, 0, false},
                          {LanguageType::ENGLISH, 0, false},
                          {LanguageType::KOREA, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.build) * 10 + c.lauched);
        // Written for each case because the settings outlive a scene load: the 1 of the second
        // case would otherwise carry over and hide whether the build mode alone keeps the chooser
        // shut.
        settings().setInt(UserInfo::Lauched, c.lauched);
        loadMenu(c.build, nullptr);
        EXPECT_EQ(openChooser() != nullptr, c.shown);
        EXPECT_EQ(chooserShown(), c.shown);
    }
}

TEST_F(LanguageInitTest, PickingALanguageStoresItCompletesTheFirstStartAndCloses) {
    struct Case {
        const char* button;
        const char* caption;
        const char* stored;
        const char* file;
    };
    const Case cases[] = {{"Chinese", "中文", "CHINESE", "chinese"},
                          {"English", "English", "ENGLISH", "english"},
                          {"Korean", "한국어", "KOREA", "korea"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Drops the language and the first-start flag stored by the previous case; with the flag
        // still at 1 the chooser would not open for the next button.
        settings().deleteAll();
        loadMenu(LanguageType::MULTI, nullptr);
        ASSERT_NE(openChooser(), nullptr);
        const std::string button = std::string(kWindow) + "/Frame/" + c.button;
        EXPECT_EQ(shown(button + "/Text"), c.caption);

        ASSERT_TRUE(driver().tapObject(button));
        EXPECT_EQ(settings().getString(UserInfo::LANGUAGE), c.stored);
        EXPECT_EQ(settings().getInt(UserInfo::Lauched), 1);
        EXPECT_FALSE(DataInst<UserInfo>::Inst().IsFirstStart());
        // Both labels already got their text when the scene loaded, so for Chinese and Korean a
        // match with the chosen file shows that the tap replaced it.
        EXPECT_EQ(shown("Canvas/Menu/Play"), fileText(c.file, "play"));
        EXPECT_EQ(shown("Canvas/Menu/Back"), fileText(c.file, "back"));
        EXPECT_FALSE(chooserShown());
        EXPECT_EQ(openChooser(), nullptr) << "not again once chosen";
    }
}

// The first screen a new player sees is drawn from the game's art: its backdrop, emblem and one plate a language.
TEST_F(LanguageInitTest, TheChooserIsDrawnFromTheGamesArt) {
    struct Case {
        const char* object;
        const char* art;
    };
    const Case cases[] = {{"", "Backdrop"},
                          {"/Logo", "Logo"},
                          {"/Frame/Chinese", "ButtonChinese"},
                          {"/Frame/English", "ButtonEnglish"},
                          {"/Frame/Korean", "ButtonKorean"}};
    const std::filesystem::path art = engine().resources().root() / "Atals/LanguageChooser";
    std::filesystem::create_directories(art);
    // Without copy options this takes the files directly inside the folder, not those of
    // subfolders. It has to happen before the chooser opens and asks this engine's resource root
    // for its sprites.
    std::filesystem::copy(Resources::defaultRoot() / "Atals/LanguageChooser", art);
    loadMenu(LanguageType::MULTI, nullptr);
    ASSERT_NE(openChooser(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.art);
        GameObject* object = engine().scenes().find(std::string(kWindow) + c.object);
        ASSERT_NE(object, nullptr);
        const Sprite* sprite = object->getComponent<Image>()->sprite();
        // Null is ruled out first, since two null pointers would pass the comparison below.
        EXPECT_NE(sprite, nullptr);
        EXPECT_EQ(sprite, engine().resources().sprite("Atals/LanguageChooser", c.art));
    }
    EXPECT_EQ(shown(std::string(kWindow) + "/Title"), "齿轮大乱斗");
}

TEST_F(LanguageInitTest, TheChooserClosesEvenWhenTheChosenTableFailsToLoad) {
    // The scene still loads with this file gone, because with nothing stored it takes the English
    // table; the Korean one is first needed by the tap.
    removeConfig("Language/korea");
    loadMenu(LanguageType::MULTI, nullptr);
    ASSERT_NE(openChooser(), nullptr);
    ASSERT_TRUE(driver().tapObject(std::string(kWindow) + "/Frame/Korean"));
    EXPECT_FALSE(chooserShown());
    EXPECT_EQ(settings().getString(UserInfo::LANGUAGE), "KOREA");
    EXPECT_EQ(settings().getInt(UserInfo::Lauched), 1);
    EXPECT_EQ(shown("Canvas/Menu/Play"), "Play") << "the English table loaded at start stays";
    EXPECT_TRUE(errorMentions("Configs/Language/korea"));
}

TEST_F(LanguageInitTest, TheChooserTakesTouchesAwayFromTheScreenBelow) {
    loadMenu(LanguageType::MULTI, nullptr);
    ASSERT_NE(openChooser(), nullptr);
    int taps = 0;
    GameObject& below = *engine().scenes().find("Canvas/Menu/Play");
    // Enlarges the button so that it lies under the tap point; otherwise a count of zero could
    // come from a tap that simply missed it.
    below.rectTransform()->setSizeDelta({1080, 1920});
    below.addComponent<Button>().onClick().addListener([&taps] { ++taps; });
    driver().tap({270, 60});  // over the menu label, outside the chooser's frame
    EXPECT_EQ(taps, 0);
    EXPECT_TRUE(chooserShown());
}

}  // namespace
}  // namespace gb

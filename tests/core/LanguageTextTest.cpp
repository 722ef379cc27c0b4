/*
 * Follows labels bound to a language key through switches, being disabled, created late or
 * destroyed, through format placeholders, and through language files or names that can't be used.
 * A test loads the menu with a build mode and a stored language, usually changes something, and
 * compares the labels with text read straight from the language file, so most expectations hold no
 * translations. Labels enabled at the time of a switch change inside the call, while labels added
 * after the load are given a driver step before they are read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LanguageFixture.h"
#include "core/LanguageSwitch.h"

namespace gb {
namespace {

class LanguageTextTest : public test::LanguageFixture {};

TEST_F(LanguageTextTest, ASwitchChangesEveryEnabledLabelAtOnceAndLaterLabelsFollow) {
    loadMenu(LanguageType::MULTI, UserInfo::KOREA);
    EXPECT_EQ(shown("Canvas/Menu/Play"), fileText("korea", "play"));
    EXPECT_EQ(shown("Canvas/Menu/Back"), fileText("korea", "back"));
    GameObject& hidden = addLabel(menu(), "Hidden", Key::ok);
    // The label spends one frame enabled, so it is already in use when it is hidden and misses the
    // switch just because it is inactive.
    driver().step();
    hidden.setActive(false);

    ASSERT_TRUE(LanguageSwitch::ChangeLanguage(UserInfo::CHINESE));
    EXPECT_EQ(settings().getString(UserInfo::LANGUAGE), "CHINESE");
    EXPECT_EQ(shown("Canvas/Menu/Play"), fileText("chinese", "play")) << "without a frame in between";
    EXPECT_EQ(shown("Canvas/Menu/Back"), fileText("chinese", "back"));

    addLabel(menu(), "Later", Key::loading);
    hidden.setActive(true);
    driver().step();
    EXPECT_EQ(shown("Canvas/Menu/Later"), fileText("chinese", "loading"));
    EXPECT_EQ(shown("Canvas/Menu/Hidden"), fileText("chinese", "ok")) << "refreshed when enabled again";

    // This switch is followed by no step, so it shows that the label added late and the one
    // enabled again are both among those a switch updates directly.
    ASSERT_TRUE(LanguageSwitch::ChangeLanguage(UserInfo::ENGLISH));
    EXPECT_EQ(shown("Canvas/Menu/Later"), fileText("english", "loading"));
    EXPECT_EQ(shown("Canvas/Menu/Hidden"), fileText("english", "ok"));
}

TEST_F(LanguageTextTest, ALabelDestroyedBeforeASwitchIsLeftAlone) {
    loadMenu(LanguageType::MULTI, UserInfo::ENGLISH);
    GameObject::destroy(engine().scenes().find("Canvas/Menu/Back"));
    driver().step();
    EXPECT_TRUE(LanguageSwitch::ChangeLanguage(UserInfo::KOREA));
    EXPECT_EQ(shown("Canvas/Menu/Play"), fileText("korea", "play"));
    EXPECT_TRUE(log().errors().empty());
}

TEST_F(LanguageTextTest, FormatLabelsFillTheirPlaceholders) {
    // Has to be written before the scene loads, since the loading pass reads the table at that
    // point.
    writeConfig("Language/english", R"({"languages": [{"play": "Level {0} of {1}"}]})");
    struct Case {
        std::vector<std::string> args;
        const char* shown;
        std::size_t warnings;
    };
    // A placeholder without an argument stays in the text and costs one warning. With just "3",
    // {0} becomes 3, {1} remains and one warning is logged; with no arguments both remain and two
    // are logged.
    const Case cases[] = {{{"3", "5"}, "Level 3 of 5", 0}, {{"3"}, "Level 3 of {1}", 1}, {{}, "Level {0} of {1}", 2}};
    loadMenu(LanguageType::ENGLISH, UserInfo::ENGLISH);
    for (const Case& c : cases) {
        // The log grows over the cases, so the count is taken before this case's label exists and
        // the difference belongs to this case.
        std::size_t warningsBefore = log().warnings().size();
        GameObject& label = addLabel(menu(), "Level", Key::play);
        auto& bound = *label.getComponent<LanguageText>();
        // The flag and the arguments must be in place before the step below, after which the text
        // and the warnings are checked.
        bound.setIsFormat(true);
        bound.setFormatStrs(c.args);
        driver().step();
        EXPECT_EQ(label.getComponent<Text>()->text(), c.shown);
        EXPECT_EQ(log().warnings().size() - warningsBefore, c.warnings);
        EXPECT_EQ(bound.SetLanguage(Key::play), "Level {0} of {1}") << "gives the text unformatted";
        GameObject::destroy(&label);
        driver().step();
    }
}

TEST_F(LanguageTextTest, WithoutATableLabelsKeepTheirEditorText) {
    // The last argument leaves the LoadingManager out of the scene, so no pass loads a table.
    loadMenu(LanguageType::ENGLISH, UserInfo::ENGLISH, false);
    EXPECT_EQ(shown("Canvas/Menu/Play"), "editor");
    // The lookup gives empty text, yet the label above was not blanked with it.
    EXPECT_EQ(menu().find("Play")->getComponent<LanguageText>()->SetLanguage(Key::play), "");
    EXPECT_EQ(GetLanguage::GetInst().SetLanguage(Key::play), "");
}

TEST_F(LanguageTextTest, ALanguageFileThatFailsKeepsTheTableAndTheLabels) {
    struct Case {
        const char* name;
        const char* json;  // null: the file is missing
    };
    // The files fail at different depths: absent, cut off in the middle of the JSON, valid JSON
    // without "languages", and a list whose entry is a number instead of a record.
    const Case cases[] = {{"missing", nullptr},
                          {"not JSON", "{\"languages\": ["},
                          {"other member", R"({"texts": [{"play": "x"}]})"},
                          {"not a list of records", R"({"languages": [7]})"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.json) {
            writeConfig("Language/korea", c.json);
        } else {
            removeConfig("Language/korea");
        }
        loadMenu(LanguageType::MULTI, UserInfo::CHINESE);
        // Taken after the scene load, so errors from loading don't count. The log also isn't
        // cleared between cases, so finding the file's path in it would not prove that this switch
        // reported it; the count has to grow as well.
        std::size_t errorsBefore = log().errors().size();
        EXPECT_FALSE(LanguageSwitch::ChangeLanguage(UserInfo::KOREA));
        EXPECT_TRUE(log().errors().size() > errorsBefore && errorMentions("Configs/Language/korea"));
        EXPECT_EQ(shown("Canvas/Menu/Play"), fileText("chinese", "play"));
        addLabel(menu(), "Later", Key::back);
        driver().step();
        EXPECT_EQ(shown("Canvas/Menu/Later"), fileText("chinese", "back")) << "the Chinese table is still loaded";
    }
}

TEST_F(LanguageTextTest, AnUnknownStoredLanguageFallsBackToTheBuildsLanguage) {
    struct Case {
        LanguageType build;
        const char* file;
    };
    // A single-language build falls back to its own language, so "FRENCH" on a KOREA build shows
    // the Korean text; MULTI names no language of its own and falls back to English.
    const Case cases[] = {{LanguageType::CHINESE, "chinese"},
                          {LanguageType::ENGLISH, "english"},
                          {LanguageType::KOREA, "korea"},
                          {LanguageType::MULTI, "english"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::size_t warningsBefore = log().warnings().size();
        loadMenu(c.build, "FRENCH");
        EXPECT_EQ(shown("Canvas/Menu/Play"), fileText(c.file, "play"));
        // Fatal on purpose of the next line: back() may not be called on an empty list.
        ASSERT_EQ(log().warnings().size(), warningsBefore + 1);
        EXPECT_NE(log().warnings().back().find("FRENCH"), std::string::npos);
        EXPECT_EQ(settings().getString(UserInfo::LANGUAGE), "FRENCH") << "the stored text is left as it is";
    }
}

TEST_F(LanguageTextTest, SwitchingToAnUnknownLanguageChangesNothing) {
    loadMenu(LanguageType::MULTI, UserInfo::KOREA);
    // Names are matched with their case: KOREA is the stored name, while "korea" is just the name
    // of the file.
    EXPECT_FALSE(LanguageSwitch::ChangeLanguage("korea"));
    EXPECT_EQ(settings().getString(UserInfo::LANGUAGE), "KOREA");
    EXPECT_EQ(shown("Canvas/Menu/Play"), fileText("korea", "play"));
    EXPECT_TRUE(errorMentions("korea"));
}

}  // namespace
}  // namespace gb

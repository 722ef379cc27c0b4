/*
 * Checks the lookup that turns a numbered text key into the text of the current language. A test
 * stores a language, has the configuration load the matching table, and then asks SetLanguage for
 * keys, comparing the answers with the raw JSON of the same file. SetLanguage also remembers the
 * last valid key it was given, which languageTextEnum reports. The other tests fix the numbers of
 * selected keys and the empty results given when a table or key can't be used.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "ConfigFixture.h"
#include "core/GetLanguage.h"
#include "engine/Resources.h"
#include "engine/StoredSettings.h"

namespace gb {
namespace {

using TextKey = GetLanguage::LanguageTextEnum;
using Json = nlohmann::json;

class GetLanguageTest : public test::ConfigFixture {
protected:
    // Lets the tests walk the keys by number and also form a value just past the last one.
    static TextKey key(int value) { return static_cast<TextKey>(value); }

    // Loads a language as stored and gives its first record as written in the file.
    Json load(const char* stored, const char* file) {
        // The order matters: GetLanguages reads the stored name to pick its file, so it must
        // follow the setting. The file argument has to name the same language, or the comparison
        // would be made against other texts.
        engine().settings().setString("LANGUAGE", stored);
        EXPECT_TRUE(config().GetLanguages());
        std::string text = engine().resources().text(std::string("Configs/Language/") + file).value_or("{}");
        return Json::parse(text).value("languages", Json::array()).at(0);
    }
};

TEST_F(GetLanguageTest, EveryKeyGivesTheFieldOfItsNameInEveryLanguage) {
    // Looking up these keys must give an empty text even though the language files hold
    // descriptions for the first five.
    const std::set<std::string> withoutText = {"travelDistance",  "travelGet", "destroyCars",
                                               "getsprintEffect", "killBOSS",  "endless"};
    struct Case {
        const char* stored;
        const char* file;
    };
    for (const Case& c : {Case{"CHINESE", "chinese"}, Case{"ENGLISH", "english"}, Case{"KOREA", "korea"}}) {
        SCOPED_TRACE(c.file);
        Json record = load(c.stored, c.file);
        std::set<std::string> names;
        for (int value = 0; value < GetLanguage::kKeyCount; ++value) {
            const std::string name(GetLanguage::KeyName(key(value)));
            SCOPED_TRACE(name);
            names.insert(name);
            const std::string text = GetLanguage::GetInst().SetLanguage(key(value));
            // The key is remembered even when its text is empty, so this is checked before the two
            // cases split.
            EXPECT_EQ(GetLanguage::GetInst().languageTextEnum(), key(value));
            if (withoutText.contains(name)) {
                EXPECT_EQ(text, "");
            } else {
                ASSERT_TRUE(record.contains(name));
                EXPECT_EQ(text, record[name].get<std::string>());
                EXPECT_FALSE(text.empty());
            }
        }
        // A set drops repeats, so a size equal to the key count means that no two keys share a
        // name.
        EXPECT_EQ(names.size(), static_cast<std::size_t>(GetLanguage::kKeyCount)) << "every key has its own name";
    }
}

TEST_F(GetLanguageTest, KeysHaveTheirDesignedValues) {
    struct Case {
        int value;
        const char* name;
    };
    // Inserting a key in the middle would shift those after it, and a sample spread over the range
    // catches that. Two names differ only in case: "endLess" is 111 and "endless" is 142.
    const Case cases[] = {{0, "touch"},
                          {63, "freeCoins"},
                          {64, "play"},
                          {86, "freeCoins2"},
                          {87, "or"},
                          {111, "endLess"},
                          {124, "travelDistance"},
                          {131, "ok"},
                          {141, "career"},
                          {142, "endless"},
                          {143, "leaderboards"},
                          {176, "km"}};
    for (const Case& c : cases) EXPECT_EQ(GetLanguage::KeyName(key(c.value)), c.name) << c.value;
    // The enumerator needs its underscore because "or" is a reserved word, but KeyName gives the
    // plain "or" used in the files.
    EXPECT_EQ(static_cast<int>(TextKey::or_), 87);
}

// The two keys are easy to mix up, and only the one with the capital L leads to a text.
TEST_F(GetLanguageTest, EndlessIsEmptyWhileEndLessHasItsText) {
    Json record = load("ENGLISH", "english");
    EXPECT_EQ(GetLanguage::GetInst().SetLanguage(TextKey::endless), "");
    EXPECT_EQ(GetLanguage::GetInst().SetLanguage(TextKey::endLess), record["endLess"].get<std::string>());
}

// Goes through three states: no table loaded gives an empty text without an error, a loaded table
// without records gives an empty text and an error naming the file and the key, and a usable table
// gives the text.
TEST_F(GetLanguageTest, LookupsWithoutAUsableTableAreEmpty) {
    EXPECT_EQ(GetLanguage::GetInst().SetLanguage(TextKey::play), "") << "nothing loaded yet";
    EXPECT_TRUE(log().errors().empty());

    writeConfig("Language/english", R"({"languages": []})");
    ASSERT_TRUE(config().GetLanguages());
    EXPECT_EQ(GetLanguage::GetInst().SetLanguage(TextKey::play), "");
    EXPECT_TRUE(errorMentions("Configs/Language/english", "play"));

    writeConfig("Language/english", R"({"languages": [{"play": "Play"}]})");
    ASSERT_TRUE(config().GetLanguages());
    EXPECT_EQ(GetLanguage::GetInst().SetLanguage(TextKey::play), "Play");
    // Keys run from 0 to kKeyCount - 1, so this is the first invalid one. It gives an empty text,
    // logs its number and leaves the remembered key as it was.
    EXPECT_EQ(GetLanguage::GetInst().SetLanguage(key(GetLanguage::kKeyCount)), "");
    EXPECT_EQ(GetLanguage::GetInst().languageTextEnum(), TextKey::play) << "an unknown key is not remembered";
    EXPECT_TRUE(errorMentions(std::to_string(GetLanguage::kKeyCount)));
}

}  // namespace
}  // namespace gb

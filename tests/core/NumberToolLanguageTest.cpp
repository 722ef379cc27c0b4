/*
 * Checks that big-number labels use the units of the loaded language table. A test stores a
 * language, has the config load its table and then calls NumberTool::NumFormat, which is told no
 * language: the units are shared state set by the load, so loading must come first. A table
 * without usable units leaves the Chinese ones in force.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConfigFixture.h"
#include "core/CountingDigits.h"
#include "core/NumberTool.h"
#include "engine/Log.h"
#include "engine/StoredSettings.h"

namespace gb {
namespace {

// Big-number labels with the units of the loaded language table.
class NumberToolLanguageTest : public test::ConfigFixture {
protected:
    // A failed assertion here leaves just this helper; the test is marked as failed, but the
    // caller's loop carries on.
    void loadLanguage(const char* stored) {
        engine().settings().setString("LANGUAGE", stored);
        ASSERT_TRUE(config().GetLanguages());
    }
};

TEST_F(NumberToolLanguageTest, EachLanguageCutsToItsOwnUnits) {
    struct Case {
        std::string number;
        std::string label;
    };
    struct Language {
        const char* stored;
        std::vector<Case> cases;
    };
    // English units lie three digits apart, the others four from 10000 on, so 12345 is 12.3K but
    // 1.2만. Decimals are cut, not rounded: 999999999 stays 999.9M. Beyond the largest unit the
    // whole part keeps growing: Vg takes 63 digits, so 72 digits leave nine in front of it.
    const Language languages[] = {
        {"ENGLISH",
         {{"999", "999"},
          {"1234", "1.2K"},
          {"12345", "12.3K"},
          {"123456", "123.4K"},
          {"1234567", "1.2M"},
          {"999999999", "999.9M"},
          {"1000000000", "1.0B"},
          {"1" + std::string(12, '0'), "1.0T"},
          {test::countingDigits(16), "1.2Qa"},
          {test::countingDigits(34), "1.2Dc"},
          {test::countingDigits(64), "1.2Vg"},
          {test::countingDigits(72), "123456789.0Vg"},
          {"-1234", "-1.2K"},
          {"-3", "-3"}}},
        {"KOREA",
         {{"999", "999"},
          {"1234", "1.2천"},
          {"12345", "1.2만"},
          {"99999999", "9999.9만"},
          {"123456789012", "1234.5억"},
          {test::countingDigits(13), "1.2조"},
          {test::countingDigits(53), "1.2항하사"},
          {"1" + std::string(68, '0'), "1.0무량대수"},
          {test::countingDigits(80), "123456789012.3무량대수"},
          {"-12345", "-1.2만"}}},
        {"CHINESE",
         {{"999", "999"},
          {"1234", "1.2千"},
          {"12345", "1.2万"},
          {"123456789012", "1234.5亿"},
          {"1" + std::string(72, '0'), "1.0大数"},
          {test::countingDigits(80), "12345678.9大数"}}},
    };
    for (const Language& language : languages) {
        SCOPED_TRACE(language.stored);
        loadLanguage(language.stored);
        for (const Case& c : language.cases) EXPECT_EQ(NumberTool::NumFormat(c.number), c.label) << c.number;
    }
}

TEST_F(NumberToolLanguageTest, TableWithoutUsableUnitsKeepsTheChineseUnits) {
    struct Case {
        const char* units;
        int errors;
    };
    // Leaving the member out or giving an empty list is accepted silently; power 6 listed before
    // 3, and a power of 0, are each reported once.
    const Case cases[] = {
        {"", 0},
        {R"(, "numberUnits": [])", 0},
        {R"(, "numberUnits": [{"power": 6, "format": "{0}.{1}M"}, {"power": 3, "format": "{0}.{1}K"}])", 1},
        {R"(, "numberUnits": [{"power": 0, "format": "{0}.{1}X"}])", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        int errors = 0;
        // Filters by text so that other errors don't count. The sink refers to the local counter,
        // so it must be removed before this pass of the loop ends.
        const int sink = Log::addSink([&errors](LogLevel level, std::string_view message) {
            if (level == LogLevel::Error && message.find("number unit") != std::string_view::npos) ++errors;
        });
        // The case text continues the record after "play"; the second case becomes {"play":
        // "Play", "numberUnits": []}.
        writeConfig("Language/english", std::string(R"({"languages": [{"play": "Play")") + c.units + "}]}");
        loadLanguage("ENGLISH");
        Log::removeSink(sink);
        EXPECT_EQ(errors, c.errors);
        // English was loaded, so 千 instead of K shows that nothing from the rejected list was
        // taken over.
        EXPECT_EQ(NumberTool::NumFormat("1234"), "1.2千");
        EXPECT_EQ(NumberTool::NumFormat("123456789012"), "1234.5亿");
    }
}

}  // namespace
}  // namespace gb

/*
 * Checks how colour tags split a text into runs, and how a label uses the result. Parsing yields
 * the runs, the plain text they join up to and a fault message that is empty when all markup was
 * understood. The label keeps the tagged text, but shows and measures the plain one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RichText.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"

namespace gb {
namespace {

using TextRun = RichText::Run;

// Given without alpha, yet it has to equal the parsed #00FF01FF, so these constants are opaque.
constexpr Color kGreen = Color::hex(0x00FF01);
constexpr Color kGold = Color::hex(0xFFD700);

TEST(RichTextTest, ColourTagsBecomeRunsAndMarkupNotUnderstoodStaysAsWritten) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<TextRun> runs;
        bool fault;
    };
    // A closing tag pairs with the innermost open one. When nested, "d" therefore returns to gold
    // after the green run. When the outer tag stays unclosed, the close belongs to green, and the
    // gold tag is left as plain characters in front of "a". A lone less-than sign is no fault, and
    // a tag pair around nothing yields no run.
    const Case cases[] = {
        {"plain", "没有足够的金币", {{"没有足够的金币", std::nullopt}}, false},
        {"a less-than sign", "1 < 2", {{"1 < 2", std::nullopt}}, false},
        {"one tag with alpha",
         "请创建两辆战车<color=#00FF01FF>(1/2)</color>",
         {{"请创建两辆战车", std::nullopt}, {"(1/2)", kGreen}},
         false},
        {"six digits, lower case", "<color=#ffd700>gold</color>!", {{"gold", kGold}, {"!", std::nullopt}}, false},
        {"half-transparent", "<color=#FFD70080>x</color>", {{"x", kGold.withAlpha(128 / 255.0f)}}, false},
        {"nested",
         "a<color=#FFD700>b<color=#00FF01>c</color>d</color>e",
         {{"a", std::nullopt}, {"b", kGold}, {"c", kGreen}, {"d", kGold}, {"e", std::nullopt}},
         false},
        {"empty run", "<color=#FFD700></color>x", {{"x", std::nullopt}}, false},
        {"unclosed", "a<color=#FFD700>b", {{"a<color=#FFD700>b", std::nullopt}}, true},
        {"unclosed inside a closed one",
         "<color=#FFD700>a<color=#00FF01>b</color>",
         {{"<color=#FFD700>a", std::nullopt}, {"b", kGreen}},
         true},
        {"close without open", "a</color>b", {{"a</color>b", std::nullopt}}, true},
        {"unknown tag", "<b>bold</b>", {{"<b>bold</b>", std::nullopt}}, true},
        {"named colour", "<color=red>x</color>", {{"<color=red>x</color>", std::nullopt}}, true},
        {"bad hex digit", "<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>", std::nullopt}}, true},
        {"five digits", "<color=#FFD70>x</color>", {{"<color=#FFD70>x</color>", std::nullopt}}, true},
        {"tag cut off", "x<color=#FFD700", {{"x<color=#FFD700", std::nullopt}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RichText::Parsed parsed = RichText::parse(c.text);
        EXPECT_EQ(parsed.runs, c.runs);
        std::string shown;
        // The expected plain text is joined from the expected runs, so the table needn't repeat
        // it.
        for (const TextRun& run : c.runs) shown += run.text;
        EXPECT_EQ(parsed.plain, shown);
        // Only the presence of a fault is compared, not its wording.
        EXPECT_EQ(!parsed.fault.empty(), c.fault) << parsed.fault;
    }
}

TEST(RichTextTest, LabelShowsThePlainTextAndLogsMarkupItCannotReadOnce) {
    // Built before the engine, so it outlives it.
    test::LogCapture log;
    Engine engine;
    Text& label = engine.scenes().activeScene().createObject("Hint").addComponent<Text>();
    label.setFontSize(10);

    label.setText("<color=#00FF01FF>ab</color>");
    EXPECT_EQ(label.text(), "<color=#00FF01FF>ab</color>") << "the text keeps its tags";
    EXPECT_EQ(label.plainText(), "ab");
    // Two characters at 0.55 of font size 10 make 11; the full string has 27.
    EXPECT_FLOAT_EQ(label.preferredWidth(), 2 * 0.55f * 10) << "the tags take no room";
    EXPECT_TRUE(log.warnings().empty());

    label.setText("<b>x</b>");
    // A different faulty text on the same label must not add a second warning.
    label.setText("<b>y</b>");
    EXPECT_EQ(label.plainText(), "<b>y</b>");
    ASSERT_EQ(log.warnings().size(), 1u);
    EXPECT_NE(log.warnings()[0].find("Hint"), std::string::npos);

    // Earlier faults leave no trace once the text is readable.
    label.setText("plain");
    EXPECT_EQ(label.plainText(), "plain");
}

}  // namespace
}  // namespace gb

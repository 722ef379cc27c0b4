/*
 * Checks that numbered placeholders and word choices in a format text are filled from the
 * arguments, and that braces which match no argument stay as written.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TextFormat.h"

namespace gb {
namespace {

// A word choice takes its first word when the argument is "1" and the second otherwise, so 5 and
// 11 both give "levels". A lone word serves for other counts too. {1|a|b} is kept because only
// argument 0 exists.
TEST(TextFormatTest, PlaceholdersAndCountWordsAreFilled) {
    struct Case {
        const char* format;
        std::vector<std::string> args;
        const char* expected;
    } cases[] = {
        {"Win {0} levels", {"3"}, "Win 3 levels"},
        {"Win {0} {0|level|levels}", {"1"}, "Win 1 level"},
        {"Win {0} {0|level|levels}", {"5"}, "Win 5 levels"},
        {"Win {0} {0|level|levels}", {"11"}, "Win 11 levels"},
        {"{1} and {0|one|many}", {"1", "x"}, "x and one"},
        {"no other form {0|only}", {"2"}, "no other form only"},
        {"{1|a|b} kept", {"1"}, "{1|a|b} kept"},
        {"braces {x|y} stay", {"1"}, "braces {x|y} stay"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextFormat::Format(c.format, c.args), c.expected) << c.format;
}

// The two-argument form fills plain placeholders itself and must agree with the list form on everything else too.
TEST(TextFormatTest, TwoArgumentFormMatchesTheListForm) {
    const char* formats[] = {
        "{0}.{1}万", "{1}{0}", "{0}{0}{1}{1}",      "plain",   "",     "{0",    "{",
        "}{0}",      "{{0}}",  "{0|one|other} {1}", "{2}.{0}", "{01}", "{1}}{", "{0}.{1}",
    };
    // The last pair holds placeholders as values, which shows whether both forms treat inserted
    // text alike.
    const std::vector<std::string> args[] = {{"12", "3"}, {"1", ""}, {"", "x"}, {"{0}", "{1}"}};
    for (const char* format : formats)
        for (const auto& a : args)
            EXPECT_EQ(TextFormat::Format(format, a[0], a[1]), TextFormat::Format(format, a))
                << format << " with " << a[0] << ", " << a[1];
}

}  // namespace
}  // namespace gb

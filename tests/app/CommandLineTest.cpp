#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"

namespace gb {
namespace {

// A self-play replayed from the command line takes its seed from --seed; a value that is not a 32-bit whole
// number is refused with a message naming the option, never cut down to another seed.
TEST(CommandLineTest, TheSeedOptionTakesAWhole32BitNumber) {
    struct Case {
        std::vector<std::string_view> args;
        std::optional<std::uint32_t> seed;  // nullopt: refused
    };
    const Case cases[] = {
        {{"--headless", "--autoplay", "30", "--seed", "2024"}, 2024u},
        {{"--seed=90125", "--autoplay", "30"}, 90125u},
        {{"--seed", "0"}, 0u},
        {{"--seed", "4294967295"}, 4294967295u},
        {{"--seed", "4294967296"}, std::nullopt},
        {{"--seed", "-1"}, std::nullopt},
        {{"--seed", "12ab"}, std::nullopt},
        {{"--seed", "1.5"}, std::nullopt},
        {{"--seed="}, std::nullopt},
        {{"--seed"}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        std::string error;
        const std::optional<CommandLine> line = CommandLine::parse(c.args, error);
        if (!c.seed) {
            EXPECT_FALSE(line);
            EXPECT_NE(error.find("--seed"), std::string::npos) << error;
            continue;
        }
        ASSERT_TRUE(line) << error;
        EXPECT_EQ(line->seed(), c.seed);
    }
    std::string error;
    const std::optional<CommandLine> unseeded = CommandLine::parse({"--autoplay", "5"}, error);
    ASSERT_TRUE(unseeded) << error;
    EXPECT_FALSE(unseeded->seed()) << "without --seed the game seeds itself";
    EXPECT_NE(CommandLine::usage("gearbrawl").find("--seed N"), std::string::npos);
}

}  // namespace
}  // namespace gb

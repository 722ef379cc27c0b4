#include <gtest/gtest.h>

#include <string>

#include "LogCapture.h"
#include "engine/Log.h"

namespace gb::test {
namespace {

// A line quoting a megabyte of damaged text is cut to a readable length, on a character boundary, and says
// how much was cut; ordinary lines pass whole.
TEST(LogTest, OverlongLinesAreCutAndSayHowMuch) {
    struct Case {
        std::string message;
        std::string expectedEnd;
        size_t maxSize;
    };
    const std::string utf8Tail = std::string(2047, 'a') + "\xE5\x8D\x83" + std::string(10, 'b');  // 千 at byte 2047
    const Case cases[] = {
        {"short", "short", 5},
        {std::string(2048, 'x'), "xxx", 2048},
        {std::string(1 << 20, '9'), "... [1046528 bytes cut]", 2100},
        {utf8Tail, "a ... [13 bytes cut]", 2100},
    };
    for (const Case& c : cases) {
        LogCapture log;
        Log::warning(c.message);
        ASSERT_EQ(log.lines().size(), 1u);
        const std::string line = log.lines().front();
        EXPECT_TRUE(line.ends_with(c.expectedEnd)) << line.substr(line.size() > 60 ? line.size() - 60 : 0);
        EXPECT_LE(line.size(), c.maxSize);
        EXPECT_EQ(line.substr(0, 5), c.message.substr(0, 5));
    }
}

}  // namespace
}  // namespace gb::test

/*
 * Checks the random generator's integer and float ranges, its unit value and its seeding. The
 * seeds are fixed, so the sampled checks give the same result on every run.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/Random.h"

namespace gb {
namespace {

TEST(RandomTest, IntegerRangeExcludesTheMaximumAndReachesEveryValue) {
    struct Case {
        int min;
        int maxExclusive;
    };
    // The last range ends at INT_MAX, so it covers three values just below the largest int.
    const Case cases[] = {{0, 1}, {0, 2}, {0, 100}, {-5, 5}, {1, 4}, {INT_MAX - 3, INT_MAX}};
    Random random(12345);
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 5000; ++i) {
            int value = random.range(c.min, c.maxExclusive);
            ASSERT_GE(value, c.min);
            ASSERT_LT(value, c.maxExclusive);
            seen.insert(value);
        }
        // The widest range has 100 values, so 5000 draws leave next to no chance of missing one.
        // For -5..5 the set must hold 10.
        EXPECT_EQ(static_cast<int>(seen.size()), c.maxExclusive - c.min) << c.min << ".." << c.maxExclusive;
    }
}

TEST(RandomTest, EmptyIntegerRangeGivesTheMinimum) {
    Random random(7);
    EXPECT_EQ(random.range(5, 5), 5);
    EXPECT_EQ(random.range(5, 4), 5);
    // The difference between these bounds doesn't fit in an int.
    EXPECT_EQ(random.range(INT_MAX, INT_MIN), INT_MAX);
}

TEST(RandomTest, FullIntegerSpanStaysInRange) {
    Random random(99);
    bool negative = false;
    bool positive = false;
    for (int i = 0; i < 1000; ++i) {
        // The span is 2^32 - 1, too wide for int; seeing both signs shows that the draws don't
        // stick to one side.
        int value = random.range(INT_MIN, INT_MAX);
        ASSERT_LT(value, INT_MAX);
        negative = negative || value < 0;
        positive = positive || value > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(RandomTest, FloatRangeStaysWithinItsBoundsAndSpreadsOverThem) {
    struct Case {
        float min;
        float max;
    };
    // Reversed bounds are allowed here, and 10..-10 must spread over the whole span; a reversed
    // integer range gives its first argument.
    const Case cases[] = {{0.0f, 1.0f}, {-3.0f, 3.0f}, {5.0f, 19.0f}, {2.0f, 2.0f}, {10.0f, -10.0f}};
    Random random(2024);
    for (const Case& c : cases) {
        float low = std::min(c.min, c.max);
        float high = std::max(c.min, c.max);
        // Both start at the opposite end, so the draws have to move them.
        float smallest = high;
        float largest = low;
        for (int i = 0; i < 5000; ++i) {
            float value = random.range(c.min, c.max);
            ASSERT_GE(value, low);
            ASSERT_LE(value, high);
            smallest = std::min(smallest, value);
            largest = std::max(largest, value);
        }
        // For -3..3 this is 1.5: the smallest draw must be at most -1.5 and the largest at least
        // 1.5.
        float quarter = (high - low) / 4;
        EXPECT_LE(smallest, low + quarter) << c.min << ".." << c.max;
        EXPECT_GE(largest, high - quarter) << c.min << ".." << c.max;
    }
}

TEST(RandomTest, ValueLiesInTheUnitInterval) {
    Random random(1);
    double sum = 0;
    constexpr int kCount = 20000;
    for (int i = 0; i < kCount; ++i) {
        float value = random.value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        sum += value;
    }
    // The mean of 20000 uniform draws strays by about 0.002, so 0.02 leaves ample room.
    EXPECT_NEAR(sum / kCount, 0.5, 0.02);
}

TEST(RandomTest, SameSeedRepeatsTheSequence) {
    // Mixes integer and unit draws, so both kinds must repeat together.
    auto draw = [](Random& random) {
        std::vector<float> values;
        for (int i = 0; i < 50; ++i) values.push_back(random.range(0, 1000) + random.value());
        return values;
    };
    Random first(42);
    Random second(42);
    Random other(43);
    std::vector<float> sequence = draw(first);
    EXPECT_EQ(sequence, draw(second));
    EXPECT_NE(sequence, draw(other));
    // This generator has already been drawn from; seeding it again must restart the sequence.
    first.seed(42);
    EXPECT_EQ(sequence, draw(first));
}

}  // namespace
}  // namespace gb

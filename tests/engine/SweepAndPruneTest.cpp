/*
 * Checks findPairs on hand-made pairs of rectangles with known answers, and on random crowds
 * against a plain comparison of each box with the others. A pair holds two indices into the list
 * of boxes given to that call. One sweep object and one result vector serve many calls, so
 * anything left from an earlier call would show up as a wrong pair.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/SweepAndPrune.h"

namespace gb {
namespace {

// Two rectangles, given in either order: the pair is found exactly when they overlap, touching included.
TEST(SweepAndPruneTest, FindsPairsThatOverlapOrTouch) {
    struct Case {
        const char* layout;
        // Given as x, y, width, height: {1, 1, 2, 2} spans 1 to 3 on both axes.
        Rect a, b;
        bool pair;
    };
    const Case cases[] = {
        {"overlapping corners", {0, 0, 2, 2}, {1, 1, 2, 2}, true},
        {"one inside the other", {0, 0, 10, 10}, {4, 4, 1, 1}, true},
        {"same left edge", {0, 0, 1, 1}, {0, 5, 1, 1}, false},
        {"same left edge, overlapping", {0, 0, 1, 1}, {0, 0.5f, 3, 1}, true},
        {"touching right and left edges", {0, 0, 1, 1}, {1, 0, 1, 1}, true},
        {"touching top and bottom edges", {0, 0, 1, 1}, {0, 1, 1, 1}, true},
        {"a point on an edge", {0, 0, 1, 1}, {1, 0.5f, 0, 0}, true},
        {"apart along x", {0, 0, 1, 1}, {1.01f, 0, 1, 1}, false},
        {"apart along y, sharing x", {0, 0, 1, 1}, {0.5f, 1.01f, 1, 1}, false},
    };
    SweepAndPrune sweep;
    std::vector<SweepAndPrune::Pair> pairs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        using Boxes = std::vector<SweepAndPrune::Box>;
        // These boxes name only their bounds and still make pairs, so a box must be active unless
        // told otherwise.
        for (const Boxes& boxes : {Boxes{{c.a}, {c.b}}, Boxes{{c.b}, {c.a}}}) {
            sweep.findPairs(boxes, pairs);
            ASSERT_EQ(pairs.size(), c.pair ? 1u : 0u);
            if (c.pair) {
                EXPECT_NE(pairs[0].first, pairs[0].second);
            }
        }
    }
}

// Crowds of boxes, some active, the sweep passing over runs of passive ones: exactly the overlapping pairs with an
// active side come out, each once.
TEST(SweepAndPruneTest, PairsNeedAnActiveSide) {
    struct Case {
        const char* crowd;
        double activeShare;
    };
    const Case cases[] = {{"none active", 0}, {"few active", 0.1}, {"half active", 0.5}, {"all active", 1}};
    // The seed is fixed, so a failing crowd comes up again on the next run with the same standard
    // library.
    std::mt19937 random(20);
    std::uniform_real_distribution<float> place(0, 20), extent(0, 4);
    SweepAndPrune sweep;
    std::vector<SweepAndPrune::Pair> pairs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.crowd);
        std::bernoulli_distribution active(c.activeShare);
        std::vector<SweepAndPrune::Box> boxes;
        for (int i = 0; i < 60; ++i)
            boxes.push_back({{place(random), place(random), extent(random), extent(random)}, active(random)});
        // Built with i below j and both rising, so it is already sorted and can be compared
        // directly with the sorted result.
        std::vector<SweepAndPrune::Pair> expected;
        for (std::uint32_t i = 0; i < boxes.size(); ++i)
            for (std::uint32_t j = i + 1; j < boxes.size(); ++j) {
                const Rect& a = boxes[i].bounds;
                const Rect& b = boxes[j].bounds;
                // With <= a shared edge counts as overlap: 0 to 1 and 1 to 2 meet at x = 1.
                const bool overlap =
                    a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
                if (overlap && (boxes[i].active || boxes[j].active)) expected.emplace_back(i, j);
            }
        sweep.findPairs(boxes, pairs);
        // Puts the smaller index first and then sorts, so that the order of finding doesn't
        // matter. A pair reported twice still fails, as nothing removes duplicates.
        for (auto& [i, j] : pairs)
            if (i > j) std::swap(i, j);
        std::sort(pairs.begin(), pairs.end());
        EXPECT_EQ(pairs, expected);
        if (c.activeShare > 0) {
            EXPECT_FALSE(expected.empty()) << "the crowd is dense enough to have pairs";
        }
    }
}

}  // namespace
}  // namespace gb

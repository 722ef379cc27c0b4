#include <gtest/gtest.h>

#include <vector>

#include "engine/SweepAndPrune.h"

namespace gb {
namespace {

// Two rectangles, given in either order: the pair is found exactly when they overlap, touching included.
TEST(SweepAndPruneTest, FindsPairsThatOverlapOrTouch) {
    struct Case {
        const char* layout;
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
        for (const std::vector<Rect>& bounds : {std::vector<Rect>{c.a, c.b}, std::vector<Rect>{c.b, c.a}}) {
            sweep.findPairs(bounds, pairs);
            ASSERT_EQ(pairs.size(), c.pair ? 1u : 0u);
            if (c.pair) {
                EXPECT_NE(pairs[0].first, pairs[0].second);
            }
        }
    }
}

}  // namespace
}  // namespace gb

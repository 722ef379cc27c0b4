#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ComputeStringFloat.h"
#include "core/RandomDecimal.h"
#include "core/ScaledIntPart.h"

namespace gb {
namespace {

// Remembered answers must be those of the product itself for every text and factor, also when texts or factors
// differ only slightly, when one text comes with many factors, and after more pairs than the table holds pushed
// earlier ones out.
TEST(ScaledIntPartTest, AgreesWithTheProductWhateverWasAskedBefore) {
    struct Pair {
        std::string text;
        float factor;
    };
    std::vector<Pair> pairs = {
        {"1000", 0.9f},
        {"1000", 0.90000004f},
        {"1001", 0.9f},
        {"-1000", 0.9f},
        {"12.5", 2.0f},
        {"0", 3.5f},
        {"999999999999999999999999", 1.15f},
        {"1000", 1.0f},
        {"1000", -0.0f},
        {"1000", 0.0f},
        {"7", 1e-5f},
        {"10", 3.0f},
        {"100", 3.0f},
    };
    for (int i = 1; i <= 600; ++i) {
        pairs.push_back({"1000", static_cast<float>(i) / 7});  // one text, more factors than the table holds
        pairs.push_back({std::to_string(i * 13), 1.5f});       // one factor, more texts than the table holds
    }
    test::RandomDecimal random(2468);
    for (int i = 0; i < 200; ++i)
        pairs.push_back({random.signedDigits(40), static_cast<float>(random.uniform(0, 400)) / 100.0f});
    for (int pass = 0; pass < 3; ++pass) {
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            const Pair& p = pairs[pass == 1 ? pairs.size() - 1 - i : i];
            EXPECT_EQ(ScaledIntPart::Of(p.text, p.factor), (ComputeStringFloat(p.text) * p.factor).IntPart())
                << p.text << " x " << p.factor << ", pass " << pass;
        }
    }
}

}  // namespace
}  // namespace gb

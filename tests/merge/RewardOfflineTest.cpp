/*
 * Checks the reward for time spent away and the factor its video offers. The first test pauses the
 * engine, moves the clock and resumes, then compares the panel's amounts and the plain payout with
 * worked values; the second opens the panel repeatedly to see the factor vary.
 */
#include <set>
#include <string>

#include "core/NumberTool.h"
#include "merge/MergePanels.h"
#include "merge/RewardFixture.h"
#include "merge/TafangOffline.h"

namespace gb::test {
namespace {

using RewardOfflineTest = RewardFixture;

// Seconds away × 2^(level−1), at most 100000 s, × (1 + offline bonus); the video × a factor 5..19.
TEST_F(RewardOfflineTest, TheRewardCountsAtMost100000SecondsAndAddsTheOfflineBonus) {
    struct Case {
        const char* name;
        std::int64_t away;
        int level;
        float bonus;
        std::string reward;
    };
    // The cap applies to the seconds, before level and bonus: 36 hours are 129600 s, cut to
    // 100000, × 4 at level 3 is 400000, and a 10% bonus makes 440000.
    const Case cases[] = {
        {"five minutes", 300, 1, 0, "300"},
        {"36 hours are capped", 36 * 3600, 1, 0, "100000"},
        {"capped, with 20% bonus", 36 * 3600, 1, 0.2f, "120000"},
        {"level 3", 1000, 3, 0, "4000"},
        {"level 3, capped, 10% bonus", 36 * 3600, 3, 0.1f, "440000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startFresh();
        store().setInt(UserInfo::EXPLV, c.level);
        store().setFloat(UserInfo::ADDOFFLINEPERSENT, c.bonus);
        loadWithAds();
        engine->setApplicationPaused(true);
        // The clock moves between pause and resume, so the time away is exactly this case's
        // seconds.
        driver->setNow(kStart.addSeconds(c.away));
        engine->setApplicationPaused(false);
        driver->step();
        TafangOffline* panel = panels().get<TafangOffline>();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->reward(), c.reward);
        EXPECT_EQ(panelText("TafangOffline/Window/OfflineReward"), NumberTool::NumFormat(c.reward));
        // Reads the leading digits of the label and throws if there are none.
        const int factor = std::stoi(panelText("TafangOffline/Window/Double"));
        EXPECT_GE(factor, 5);
        EXPECT_LE(factor, 19);
        // Despite its name the video reward is the plain one times the factor shown, so it has to
        // agree with the label.
        EXPECT_EQ(panel->doubleReward, (ComputeStringInt(c.reward) * ComputeStringInt(factor)).ToString());

        const std::string money = manager().money();
        ASSERT_TRUE(tapPanel("TafangOffline/Window/Clam"));
        // This button pays the plain reward, without the factor.
        EXPECT_EQ(manager().money(), (ComputeStringInt(money) + ComputeStringInt(c.reward)).ToString());
        EXPECT_FALSE(panels().isOpen<TafangOffline>());
    }
}

TEST_F(RewardOfflineTest, TheVideoFactorIsDrawnAfreshOnEachOpening) {
    loadWithAds();
    manager().timers().setOfflineCoinCount("1000");
    std::set<int> factors;
    for (int i = 0; i < 20; ++i) {
        MergePanels::openOffline();
        driver->step();
        factors.insert(std::stoi(panelText("TafangOffline/Window/Double")));
        panels().close<TafangOffline>();
        driver->step();
    }
    // The range holds 15 values, so 20 even draws would practically never give three or fewer
    // different ones, while a factor drawn once would give just one.
    EXPECT_GT(factors.size(), 3u);
    // A set is sorted, so its first and last entries bound all the draws.
    EXPECT_GE(*factors.begin(), 5);
    EXPECT_LE(*factors.rbegin(), 19);
}

}  // namespace
}  // namespace gb::test

/*
 * Writes each row's event totals into its own in-memory settings, has a new AutoPlaySummary read
 * them and compares the achievements counted, so no totals carry over between rows.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "autoplay/AutoPlaySummary.h"
#include "core/GetConfig.h"
#include "core/UserInfo.h"
#include "engine/Engine.h"
#include "engine/StoredSettings.h"

namespace gb::test {
namespace {

using Counter = UserInfo::EventCounter;

// The achievements the summary counts as reached are the targets of the shipped table that the stored event
// totals meet (match targets 1, 5, 20, ...; destroyed cars 50, 300, ...; coins 1000, 5000, ...).
TEST(AutoPlaySummaryTest, AchievementsReachedAreTheTableTargetsTheStoredTotalsMeet) {
    struct Case {
        const char* name;
        std::vector<std::pair<Counter, int>> totals;
        int reached;
    };
    // A total equal to its target counts: MATCH 5 meets 1 and 5, DESTROYPLAN 300 meets 50 and 300,
    // COIN 1000 meets 1000, so 2 + 2 + 1 = 5.
    const Case cases[] = {
        {"nothing counted yet", {}, 0},
        {"one won level reaches the first match target", {{Counter::MATCH, 1}}, 1},
        {"one short of a target", {{Counter::DESTROYPLAN, 49}, {Counter::COIN, 999}}, 0},
        {"targets of several kinds", {{Counter::MATCH, 5}, {Counter::DESTROYPLAN, 300}, {Counter::COIN, 1000}}, 5},
        {"a counter no achievement reads", {{Counter::DESTROYMYCAR, 100}}, 0},
    };
    Engine engine;
    for (const Case& c : cases) {
        // GetConfig is process-wide, so it is dropped before each row and once more after the
        // loop, leaving nothing behind for later tests.
        GetConfig::ResetInst();
        auto settings = StoredSettings::inMemory();
        for (const auto& [counter, total] : c.totals)
            settings->setInt(UserInfo::EventCounterKeys(counter).total, total);
        AutoPlaySummary summary;
        summary.readProfile(*settings);
        EXPECT_EQ(summary.achievements(), c.reached) << c.name;
    }
    GetConfig::ResetInst();
}

}  // namespace
}  // namespace gb::test

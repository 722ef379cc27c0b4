#include <climits>

#include "MergeFixture.h"

namespace gb {
namespace {

using test::MergeFixture;

// Counts and levels from a damaged profile are brought into range instead of building millions of slots or
// powers of two of a huge level.
TEST_F(MergeFixture, DamagedCountsAndLevelsAreBroughtIntoRange) {
    store().setInt(UserInfo::STUDY, 6);
    store().setInt(UserInfo::DOORCOUNT, INT_MAX);
    store().setInt(UserInfo::WARCARCOUNT, INT_MAX);
    store().setInt(UserInfo::EXPLV, INT_MAX);
    store().setInt(UserInfo::ACTIVECARID, INT_MAX);
    load();
    TafangUIManager& m = *GameInst<TafangUIManager>::Inst();
    EXPECT_EQ(m.doors.size(), static_cast<size_t>(TafangUIManager::maxDoorCount));
    EXPECT_LE(m.maxWarCarCount, 10);
    EXPECT_EQ(m.expLV(), TafangUIManager::maxExpLV);
    driver->step(31 * 60);  // a car box arrives
    for (const auto& door : m.doors) {
        const Door* slot = door.get();
        EXPECT_TRUE(!slot || slot->carID() <= 20);
    }
}

}  // namespace
}  // namespace gb

/*
 * Checks how a device gets its one row in the cloud table and how money, level and location later
 * reach that row. The tests drive the manager or the user data, let the in-memory backend answer
 * through drain, then read the row back by its id. Reading a row sends a request too, so checks on
 * the number of pending requests come before any drain or read.
 */
#include <string>

#include "merge/RankingFixture.h"
#include "merge/TafangRegistration.h"

namespace gb::test {
namespace {

using RankingRegistrationTest = RankingFixture;

TEST_F(RankingRegistrationTest, AFreshDeviceGetsOneRowHoldingItsDeviceEvenWhenAskedTwice) {
    loadAfterTutorial();  // the start-up asks first
    int actions = 0;
    // Both asks pass an action and both actions must run, yet the asks may not add a second row.
    manager().CreateNewNimbo([&] { ++actions; });
    manager().CreateNewNimbo([&] { ++actions; });
    ASSERT_TRUE(settle([&] { return actions == 2; }));
    drain();

    const std::string device = store().getString(UserInfo::DEVICEID);
    ASSERT_FALSE(device.empty());
    const auto rows = rowsWhere(GameScore::device, device);
    // The start-up and the two calls above make three asks for one row.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].objectId(), user().NimboObjectID());
    EXPECT_EQ(store().getString(UserInfo::NimboOBJECTID), user().NimboObjectID());
    EXPECT_EQ(rows[0].getString(GameScore::device), device);

    // Known now: nothing is asked and the action does not run.
    const size_t before = pending();
    manager().CreateNewNimbo([&] { ++actions; });
    EXPECT_EQ(pending(), before);
    drain();
    EXPECT_EQ(actions, 2);
}

TEST_F(RankingRegistrationTest, ADeviceWithARowTakesItsId) {
    // The device id and its row must exist before the scene loads, because the start-up registers
    // at once and would otherwise create a row of its own.
    store().setString(UserInfo::DEVICEID, "device-7");
    const std::string id = seedRow(CloudRow().set(GameScore::device, "device-7"));
    loadAfterTutorial();
    ASSERT_TRUE(settle([&] { return !user().NimboObjectID().empty(); }));
    drain();
    EXPECT_EQ(user().NimboObjectID(), id);
    EXPECT_EQ(rowsWhere(GameScore::device, "device-7").size(), 1u);
}

TEST_F(RankingRegistrationTest, ARegistrationErrorShowsTheTipAndKeepsNoId) {
    failWith(CloudError::Unavailable);
    loadAfterTutorial();
    drain();
    EXPECT_EQ(user().NimboObjectID(), "");
    EXPECT_EQ(topText("Tip"), "查询失败, 失败原因为： " + CloudError::message(CloudError::Unavailable));
    // The next ask tries again.
    failWith(0);
    manager().CreateNewNimbo(nullptr);
    EXPECT_TRUE(settle([&] { return !user().NimboObjectID().empty(); }));
}

TEST_F(RankingRegistrationTest, NoScoreUpdateIsSentWithoutARowId) {
    failWith(CloudError::Unavailable);  // registration never answers with a row
    loadAfterTutorial();
    drain();
    ASSERT_EQ(user().NimboObjectID(), "");
    user().UpdateRankingMoney();
    manager().onApplicationPause(true);
    // The drain above left nothing pending, so a count of 0 means that neither the direct update
    // nor the pause sent anything.
    EXPECT_EQ(pending(), 0u);
}

TEST_F(RankingRegistrationTest, SavingSendsTheSortableMoneyAndLevel) {
    loadRegistered();
    manager().AddCoin(ComputeStringInt(998999));  // 999999
    manager().onApplicationPause(true);
    drain();
    auto stored = row(user().NimboObjectID());
    ASSERT_TRUE(stored);
    // The two letters fit the number of digits less one, in base 26 with a as 0: six digits give
    // 5, hence af. Longer amounts then sort after shorter ones even when compared as text.
    EXPECT_EQ(stored->getString(GameScore::score), "af999999");
    EXPECT_EQ(stored->getInt(GameScore::lv), 1);
}

TEST_F(RankingRegistrationTest, MoneyBeyond676DigitsSendsNothing) {
    loadRegistered();
    // With 677 digits the prefix would have to hold 676, which is 26 × 26 and one more than zz (25
    // × 26 + 25 = 675) can express.
    manager().setMoney(std::string(677, '9'));
    user().UpdateRankingMoney();
    EXPECT_EQ(pending(), 0u);
    manager().setMoney(std::string(676, '9'));
    user().UpdateRankingMoney();
    EXPECT_EQ(pending(), 1u);
    drain();
    EXPECT_EQ(row(user().NimboObjectID())->getString(GameScore::score), "zz" + std::string(676, '9'));
}

TEST_F(RankingRegistrationTest, ALocationResultUpdatesTheRowAndTheStoredAddress) {
    loadRegistered();
    manager().locationInfo = [] { return TafangLocationInfo{0, "", "中国", "广东省", "深圳市"}; };
    manager().messgae();
    drain();
    auto stored = row(user().NimboObjectID());
    ASSERT_TRUE(stored);
    // Each part is followed by an underscore, so the joined address ends in one as well.
    EXPECT_EQ(stored->getString(GameScore::adress), "中国_广东省_深圳市_");
    EXPECT_EQ(stored->getString(GameScore::province), "广东省");
    EXPECT_EQ(stored->getString(GameScore::city), "深圳市");
    EXPECT_EQ(user().SetAdrressName(), "深圳市");

    // An error result shows its text and stores nothing.
    store().deleteKey(UserInfo::ADDRESS);
    manager().locationInfo = [] { return TafangLocationInfo{12, "定位失败", "", "", ""}; };
    manager().messgae();
    EXPECT_EQ(pending(), 0u);
    EXPECT_EQ(topText("Tip"), "定位失败");
    // The stored address was deleted before this second result, so an empty one here cannot be
    // hiding a leftover from the first.
    EXPECT_EQ(user().address(), "");
}

}  // namespace
}  // namespace gb::test
